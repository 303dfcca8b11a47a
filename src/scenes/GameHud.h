// The game screen's controls and panels: the score bar along the top, the death bar under
// the field, the bonus buttons on the deck, the bonus basket's contents, the level-up banner,
// and every panel (help, rating, game over, wheel, bubble choice, pause, no connection).
#pragma once

#include "platform/World.h"
#include "scenes/GameLayout.h"

namespace twofold {

class GameControl;
class Scores;
class SoundControl;

// Builds the score bar, the bars, the banner and the effect templates of the score keeper.
void AddScoreBar(engine::World& world, const GameLayout& layout, Scores& scores);
// Builds the bonus buttons, the bonus basket's bubble and emoji, and the pause button.
void AddBonusControls(engine::World& world, const GameLayout& layout, GameControl& control,
                      engine::GameObject& bonusBasket);
// Builds every panel of the game control and its effect template, and hands the control its
// panels; sound clicks the helps' buttons.
void AddGamePanels(engine::World& world, const GameLayout& layout, GameControl& control,
                   SoundControl& sound);

}  // namespace twofold
