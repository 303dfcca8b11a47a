// The six hexagonal neighbours of a slot, worked out from the field each time they are asked
// for. Directions: 0 right, 1 upper right, 2 upper left, 3 lower right, 4 lower left, 5 left;
// direction i faces direction 5 - i. The searches of the rules visit them in this order, and
// that order decides their ties.
#pragma once

#include <array>
#include <vector>

#include "grid/Field.h"

namespace twofold {

constexpr int kDirectionCount = 6;

struct NeighborSlot {
    // No slot lies in this direction: past a side, or above the top row.
    bool outOfArea = false;
    // The slot faced; row -1 below row 0 is a free slot.
    Slot slot;
};

// The neighbours of a slot of a row of the field.
std::array<NeighborSlot, kDirectionCount> NeighborSlots(const Field& field, Slot at);

// The filled neighbours of a slot, in direction order.
std::vector<Slot> FilledNeighbors(const Field& field, Slot at);

// A free slot next to the field, with the first filled slot (rows from 0 up, slots in order,
// directions in order) found beside it and the direction it lies in from that slot.
struct FreeSlot {
    Slot slot;
    Slot from;
    int direction = 0;
};

// The distinct free slots beside the field's bubbles, each as first met; slots of row -1
// below row 0 are among them.
std::vector<FreeSlot> FreeSlotsBesideField(const Field& field);

// The filled slots that have the free slot as a neighbour, in the same visiting order.
std::vector<Slot> SlotsBeside(const Field& field, Slot freeSlot);

}  // namespace twofold
