// The app's icon: the game's own "2" bubble with its number, as a scene to draw at any size.
#pragma once

#include "platform/Color.h"
#include "platform/World.h"

namespace twofold {

// Fills an empty world with the icon seen by its main camera: a square view that the
// bubble fills, over the given background (the icon's exporter draws it on black and on
// white to find the bubble's edge).
void BuildAppIcon(engine::World& world, engine::Color background);

}  // namespace twofold
