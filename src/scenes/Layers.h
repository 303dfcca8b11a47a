// The physics layers of the game's scenes.
#pragma once

#include "platform/PhysicsTypes.h"

namespace twofold::layers {

// Bubbles of the field, falling bubbles and the aim's blockers.
constexpr int kBubble = 8;
// The invisible markers of free slots that the aim chooses from.
constexpr int kShooterHelper = 9;
// The basket and the bonus basket, which a touch probes.
constexpr int kTouchTarget = 10;

}  // namespace twofold::layers
