// The fireball's and the electric bubble's blasts.
#include "grid/FieldNeighbors.h"
#include "grid/FieldRules.h"

namespace twofold {

namespace {

// Blows away a centre bubble and its filled neighbours, then lets Falls drop whatever has lost its
// hold, returning both sets of events in that order with the final field. The two public rules
// differ only in whether the centre's value scores.
FieldOutcome Blast(Field field, Slot centre, bool centreScores) {
    FieldOutcome out;
    out.events.push_back(MakeEvent(FieldEventKind::Exploded, centre, field.At(centre)));
    out.events.back().scored = centreScores;
    for (const Slot n : FilledNeighbors(field, centre)) {
        const Cell& cell = field.At(n);
        out.events.push_back(MakeEvent(FieldEventKind::Exploded, n, cell));
        // Neighbours of other kinds are blown away too, but without points.
        out.events.back().scored = cell.type == BubbleTypes::BUBBLE;
    }
    // Cleared only after the events are recorded, since At needs a filled cell, and before Falls,
    // which must see the gaps.
    for (const FieldEvent& e : out.events)
        field.Clear(e.slot);
    FieldOutcome falls = Falls(std::move(field));
    out.events.insert(out.events.end(), falls.events.begin(), falls.events.end());
    out.field = std::move(falls.field);
    return out;
}

}  // namespace

FieldOutcome FireballBlast(Field field, Slot target) {
    return Blast(std::move(field), target, true);
}

FieldOutcome ElectricBlast(Field field, Slot at) {
    return Blast(std::move(field), at, false);
}

}  // namespace twofold
