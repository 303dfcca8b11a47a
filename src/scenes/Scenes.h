// Registers the builders of the game's scenes with the world, by scene index.
#pragma once

#include "platform/World.h"

namespace twofold {

void RegisterScenes(engine::World& world);

}  // namespace twofold
