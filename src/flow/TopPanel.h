// Which of the game scene's panels lies on top now: what the back key closes first, and
// whether the game is already held when the app loses the player.
#pragma once

namespace twofold {

class GameControl;

// In the order they lie on screen, the topmost first.
enum class TopPanel { Pause, GameOver, Choice, Wheel, Rate, Help, None };

TopPanel FindTopPanel(const GameControl& control);

}  // namespace twofold
