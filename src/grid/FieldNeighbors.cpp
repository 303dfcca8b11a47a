// Neighbours on the staggered grid.
#include "grid/FieldNeighbors.h"

#include <algorithm>

namespace twofold {

// The lean decides which slots of the next rows touch this one: a right-leaning row (rl 1) reaches
// s and s + 1, a left-leaning one s - 1 and s. Slot 3 of a right-leaning row thus faces slots 4
// and 3 above it, and slot 3 of a left-leaning row faces 3 and 2. An out-of-area entry still
// carries coordinates that may name no slot, so test the flag before using them.
std::array<NeighborSlot, kDirectionCount> NeighborSlots(const Field& field, Slot at) {
    const int r = at.row;
    const int s = at.slot;
    const int rl = field.rows.at(static_cast<size_t>(r)).rightLeaning ? 1 : 0;
    const bool top = r == field.Count() - 1;
    const int last = GameConstants::BUBBLE_COUNT_IN_A_ROW - 1;
    return {{
        {s == last, {r, s + 1}},
        {(rl == 1 && s == last) || top, {r + 1, s + rl}},
        {(rl == 0 && s == 0) || top, {r + 1, s - 1 + rl}},
        {rl == 1 && s == last, {r - 1, s + rl}},
        {rl == 0 && s == 0, {r - 1, s - 1 + rl}},
        {s == 0, {r, s - 1}},
    }};
}

std::vector<Slot> FilledNeighbors(const Field& field, Slot at) {
    std::vector<Slot> out;
    for (const NeighborSlot& n : NeighborSlots(field, at)) {
        // Seen from row 0 the lower entries lie in row -1, so Holds is asked about a row the field
        // does not have.
        if (!n.outOfArea && field.Holds(n.slot)) out.push_back(n.slot);
    }
    return out;
}

std::vector<FreeSlot> FreeSlotsBesideField(const Field& field) {
    std::vector<FreeSlot> out;
    for (const Slot from : field.FilledSlots()) {
        const auto neighbors = NeighborSlots(field, from);
        for (int i = 0; i < kDirectionCount; ++i) {
            const NeighborSlot& n = neighbors[static_cast<size_t>(i)];
            if (n.outOfArea || field.Holds(n.slot)) continue;
            // Several bubbles can border one free slot; keeping the first hit fixes which bubble
            // and direction the slot is reported from.
            const bool seen = std::any_of(out.begin(), out.end(),
                                          [&n](const FreeSlot& f) { return f.slot == n.slot; });
            if (!seen) out.push_back({n.slot, from, i});
        }
    }
    return out;
}

std::vector<Slot> SlotsBeside(const Field& field, Slot freeSlot) {
    std::vector<Slot> out;
    for (const Slot from : field.FilledSlots()) {
        for (const NeighborSlot& n : NeighborSlots(field, from)) {
            // A filled slot meets a given slot in at most one direction, so no bubble is listed
            // twice. Passing a filled slot gives an empty list.
            if (!n.outOfArea && n.slot == freeSlot && !field.Holds(n.slot)) out.push_back(from);
        }
    }
    return out;
}

}  // namespace twofold
