// The falls: what no path of bubbles joins to the top row.
#include <vector>

#include "grid/FieldNeighbors.h"
#include "grid/FieldRules.h"

namespace twofold {

namespace {

using Reached = std::vector<std::vector<bool>>;

// Finds the bubbles cut off from the top row: Falls marks each filled top slot, Reach spreads the
// marks through filled neighbours, and whatever stays unmarked falls.
void Reach(const Field& field, Slot from, Reached& reached) {
    for (const Slot n : FilledNeighbors(field, from)) {
        auto&& seen = reached[static_cast<size_t>(n.row)][static_cast<size_t>(n.slot)];
        if (seen) continue;
        // Marked before the recursion; otherwise two neighbours would call each other without end.
        seen = true;
        Reach(field, n, reached);
    }
}

}  // namespace

FieldOutcome Falls(Field field) {
    FieldOutcome out;
    // An empty field has no top row to index, so it comes back unchanged with no events.
    if (field.Count() > 0) {
        Reached reached(static_cast<size_t>(field.Count()),
                        std::vector<bool>(GameConstants::BUBBLE_COUNT_IN_A_ROW, false));
        const int top = field.Count() - 1;
        for (int s = 0; s < GameConstants::BUBBLE_COUNT_IN_A_ROW; ++s) {
            if (!field.Holds({top, s})) continue;
            reached[static_cast<size_t>(top)][static_cast<size_t>(s)] = true;
            Reach(field, {top, s}, reached);
        }
        // FilledSlots runs from row 0 upwards, so the lowest bubbles come first in the events.
        for (const Slot s : field.FilledSlots()) {
            if (reached[static_cast<size_t>(s.row)][static_cast<size_t>(s.slot)]) continue;
            out.events.push_back(MakeEvent(FieldEventKind::Fell, s, field.At(s)));
        }
        // Clearing waits until every event has copied its cell.
        for (const FieldEvent& e : out.events)
            field.Clear(e.slot);
    }
    out.field = std::move(field);
    return out;
}

}  // namespace twofold
