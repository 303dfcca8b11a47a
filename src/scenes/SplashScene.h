// The splash screen (scene 0): the game's name over a few bubbles; it runs the first-run
// setup and moves on to the menu.
#pragma once

#include "platform/World.h"

namespace twofold {

void BuildSplashScene(engine::World& world);

}  // namespace twofold
