// The targets the launcher can reach, found with the launcher's own aim over a sweep of
// angles from the gun: for each target, the aim point in the middle of the widest run of
// angles that reach it, so a shot aimed there lands there.
#pragma once

#include <vector>

#include "grid/Field.h"
#include "platform/Vec2.h"

namespace twofold {

class LauncherAim;

struct AimAt {
    // A free slot, or for a loaded fireball the bubble it burns.
    Slot target;
    // A world point to aim at.
    engine::Vec2 point;
};

// Leaves the aim dropped (no line, no signs) as it was before a touch. Empty without a
// camera.
std::vector<AimAt> SweepAims(LauncherAim& aim);

}  // namespace twofold
