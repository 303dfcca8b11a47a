// twofold --autoplay: the game plays itself in the window, as an attract mode, until a person
// presses a key or touches the screen.
#pragma once

#include "app/CommandLine.h"

namespace twofold {

// Plays in a window and a world of their own, with a data directory of its own that is removed
// at the end, so the bot never spends the player's bonuses or sets their scores. True when a
// key or a touch ended it (the player's own game opens next, from the splash to the menu),
// false when the window was closed or the app asked to quit.
bool RunAttract(const Options& options);

}  // namespace twofold
