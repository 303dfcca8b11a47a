// Placing a shot, the magnets' absorption and the filling of empties.
#include <algorithm>

#include "grid/FieldNeighbors.h"
#include "grid/FieldRules.h"
#include "rules/SaturatingMath.h"

namespace twofold {

namespace {

// Applies a shot to the field in separate steps. Each step takes the field by value and returns
// the changed copy with the events that tell what happened, so the caller's own field stays as it
// was unless it is moved in. Absorbing and filling start from the shot's slot in the field they
// are given, so a shot that opened a new bottom row must be looked up by the slot in its Placed
// event.
bool Has(const std::vector<Slot>& list, Slot s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Flood fill: an EMPTY cell is an occupied slot of that type, not a free one. Testing found before
// recursing ends the walk when cells neighbour each other.
void CollectEmpties(const Field& field, Slot from, std::vector<Slot>& found) {
    for (const Slot n : FilledNeighbors(field, from)) {
        if (field.At(n).type != BubbleTypes::EMPTY || Has(found, n)) continue;
        found.push_back(n);
        CollectEmpties(field, n, found);
    }
}

}  // namespace

FieldOutcome PlaceShot(Field field, Slot target, Cell cell, float rowPitch) {
    FieldEvent placed = MakeEvent(FieldEventKind::Placed, target, cell);
    if (target.row == -1) {
        // The new row takes its height and opposite lean from the old row 0, so the field needs at
        // least one row. The reference is read before the insert, which invalidates it.
        const FieldRow& zero = field.rows.front();
        FieldRow opened;
        opened.y = zero.y - rowPitch;
        opened.rightLeaning = !zero.rightLeaning;
        field.rows.insert(field.rows.begin(), opened);
        placed.slot.row = 0;
        placed.opened = true;
    }
    field.Set(placed.slot, cell);
    return {std::move(field), {placed}};
}

FieldOutcome AbsorbByMagnets(Field field, Slot shot) {
    std::vector<Slot> magnets;
    for (const Slot n : FilledNeighbors(field, shot)) {
        if (field.At(n).type == BubbleTypes::MAGNET) magnets.push_back(n);
    }
    FieldOutcome out;
    std::vector<Slot> claimed;
    std::vector<FieldEvent> scores;
    for (const Slot m : magnets) {
        FieldEvent absorbed = MakeEvent(FieldEventKind::Absorbed, m, field.At(m));
        // A cell beside two magnets goes to the first one only, and magnets never absorb each
        // other. A magnet of 4 claiming cells of 2 and 8 ends at 14 with 3 members.
        for (const Slot n : FilledNeighbors(field, m)) {
            if (Has(magnets, n) || Has(claimed, n)) continue;
            claimed.push_back(n);
            absorbed.cells.push_back(n);
            absorbed.cell.value = SaturatingAdd(absorbed.cell.value, field.At(n).value);
        }
        const int members = static_cast<int>(absorbed.cells.size()) + 1;
        scores.push_back(MakeEvent(FieldEventKind::Points, m, absorbed.cell, members));
        scores.push_back(MakeEvent(FieldEventKind::Banked, m, absorbed.cell, 1));
        out.events.push_back(std::move(absorbed));
    }
    // Clearing waits until every magnet has summed, since the loops above still read these cells.
    for (const Slot s : claimed)
        field.Clear(s);
    for (const Slot m : magnets)
        field.Clear(m);
    out.events.insert(out.events.end(), scores.begin(), scores.end());
    out.field = std::move(field);
    return out;
}

FieldOutcome FillEmpties(Field field, Slot shot) {
    std::vector<Slot> empties;
    CollectEmpties(field, shot, empties);
    const Cell copy{BubbleTypes::BUBBLE, field.At(shot).value};
    FieldOutcome out;
    for (const Slot e : empties) {
        field.Set(e, copy);
        out.events.push_back(MakeEvent(FieldEventKind::Filled, e, copy));
    }
    out.field = std::move(field);
    return out;
}

}  // namespace twofold
