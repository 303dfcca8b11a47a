// The pictures of the splash and the menu, drawn in code and shared while the menu uses them
// (a game does not keep them; the menu draws them again when it comes back): skies and grounds
// for the background picker, buttons and their icons, the dialog panel, the daily-gift rays
// and the cells of the level map.
#pragma once

#include <vector>

#include "platform/Texture.h"

namespace twofold::art {

// Skies: a clear day, a sunset, a starry night (portrait pictures, drawn behind everything).
std::vector<engine::TexturePtr> MenuSkies();
// Grounds: green hills, desert dunes, snowy hills (wide pictures, clear above the land).
std::vector<engine::TexturePtr> MenuGrounds();

// A wide pill button with a play triangle at its left; plain wide pills for a dialog's
// answers (red for the one that changes something, grey for the way back).
engine::TexturePtr PlayButton();
enum class Pill { Red, Grey };
engine::TexturePtr PillButton(Pill pill);

// Round buttons with their symbols: sound on (a speaker with waves), sound off (a speaker
// struck through), rate (a star), leaderboard (a podium), reset (a turning arrow), and the
// rewarded video (a film screen with a play mark).
enum class MenuIcon { SoundOn, SoundOff, Rate, Leaderboard, Reset, Video, Help };
engine::TexturePtr IconButton(MenuIcon icon);

// The rounded plaque behind a score; the dialog panel of the reset confirmation.
engine::TexturePtr Plaque();
engine::TexturePtr DialogPanel();

// Golden rays around a centre: the daily gift's burst.
engine::TexturePtr GiftRays();

// Level map cells: a level passed, the level reached, a level still ahead.
enum class LevelCellLook { Passed, Reached, Ahead };
engine::TexturePtr LevelCell(LevelCellLook look);
// The dotted path between two cells of the map.
engine::TexturePtr MapPathDot();

}  // namespace twofold::art
