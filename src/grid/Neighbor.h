// What lies in one hexagonal direction of a bubble, as the aim sees it: worked out from the
// field and the bubbles' places each time it is asked for, never kept.
#pragma once

#include "grid/FieldNeighbors.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace twofold {

class Bubble;

struct Neighbor {
    // No slot lies in this direction.
    bool outOfArea = false;
    // The slot is free and can take a bubble.
    bool isAvailable = true;
    // The occupant; absent for a free slot.
    engine::Ref<Bubble> bubble;
    // World position of the occupant, or the centre of the free slot seen from the bubble.
    engine::Vec2 center;
    int rowIndex = -100;
    int bubbleIndex = -1;
};

constexpr int kNeighborCount = kDirectionCount;

}  // namespace twofold
