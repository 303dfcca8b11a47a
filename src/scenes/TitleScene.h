// The title screen: the game's name over a few bubbles; a tap starts a game.
#pragma once

#include "platform/World.h"

namespace twofold {

void BuildTitleScene(engine::World& world);

}  // namespace twofold
