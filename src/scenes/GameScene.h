// The game scene, built for one of the four screen shapes.
#pragma once

#include "platform/World.h"
#include "scenes/GameLayout.h"

namespace twofold {

// On the advertising path the layout's controls are raised above the banner.
void BuildGameScene(engine::World& world, const GameLayout& layout);

}  // namespace twofold
