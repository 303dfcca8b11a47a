// One of a bubble's six neighbour records: what lies in one hexagonal direction.
#pragma once

#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace twofold {

class Bubble;

// Directions: 0 right, 1 upper right, 2 upper left, 3 lower right, 4 lower left, 5 left;
// record i faces record 5 - i. A record is a value: every writer stores the same description
// of the same slot, so copies serve as well as one shared record.
struct Neighbor {
    // No slot lies in this direction.
    bool outOfArea = false;
    // The slot is free and can take a bubble.
    bool isAvailable = true;
    // The occupant; absent for a free slot (and once the occupant has been destroyed).
    engine::Ref<Bubble> bubble;
    // World position of the occupant, or the computed centre of the free slot.
    engine::Vec2 center;
    int rowIndex = -100;
    int bubbleIndex = -1;
    // The occupant's value when the record was written; -1 for a free slot.
    int value = -1;
};

constexpr int kNeighborCount = 6;

}  // namespace twofold
