// A number shot's turn from the rules.
#include "FieldTurns.h"

#include <optional>
#include <utility>

namespace twofold::test {

namespace {

// Events pile up while the field is replaced whole, so each rule must have been given the current
// out.field or earlier changes are lost.
void Then(FieldOutcome& out, FieldOutcome next) {
    out.events.insert(out.events.end(), next.events.begin(), next.events.end());
    out.field = std::move(next.field);
}

}  // namespace

FieldOutcome ChainOf(Field field, Slot start) {
    FieldOutcome out{std::move(field), {}};
    int steps = 0;
    Slot at = start;
    while (std::optional<FieldOutcome> step = MergeStep(out.field, at)) {
        ++steps;
        // The first event of a step is the merge, and its slot is where the next search starts.
        at = step->events.front().slot;
        Then(out, std::move(*step));
        Then(out, Falls(out.field));
        if (!out.field.Holds(at)) break;
    }
    // Banked even after no merge at all, with a count of 0.
    out.events.push_back(MakeEvent(FieldEventKind::Banked, at, {}, steps));
    return out;
}

FieldOutcome TurnOf(const Field& before, Slot target, Cell shot) {
    FieldOutcome out = PlaceShot(before, target, shot, 1.0f);
    // Taken from the event, not from target: a shot at row -1 ends up in row 0.
    const Slot at = out.events.front().slot;
    FieldOutcome magnets = AbsorbByMagnets(out.field, at);
    if (!magnets.events.empty()) {
        Then(out, std::move(magnets));
        Then(out, Falls(out.field));
    } else {
        Then(out, FillEmpties(out.field, at));
        Then(out, ChainOf(out.field, at));
    }
    // Last, because removing rows from the bottom renumbers the others and would make the slot in
    // at stale.
    Then(out, RemoveEmptyRows(out.field));
    return out;
}

}  // namespace twofold::test
