// One landing slot of the aim: its row (-1 below the lowest row), slot and centre.
#pragma once

#include "platform/Vec2.h"

namespace twofold {

struct TargetNeighborInfo {
    int rowIndex = 0;
    int bubbleIndex = 0;
    engine::Vec2 center;
};

}  // namespace twofold
