// What a rule did to the field, for the scene to play: each event names the slots it touched
// and, where it matters, what they held or now hold.
#pragma once

#include <vector>

#include "grid/Field.h"

namespace twofold {

enum class FieldEventKind {
    // A shot took `slot` with `cell`; `opened` when it opened a new row 0 below the old one,
    // every other row moving up one index.
    Placed,
    // The magnet at `slot` takes `cells` (all its filled neighbours not claimed before), adds
    // their values to its own (`cell` is the magnet so grown), scores, and goes.
    Absorbed,
    // The EMPTY at `slot` becomes `cell`, a copy of the shot's number.
    Filled,
    // The group `cells` (in search order, which is the order they go) merges into `cell` at
    // `slot`.
    Merged,
    // The bubble `cell` at `slot` is blown away; `scored` when its value counts.
    Exploded,
    // The bubble `cell` at `slot` lost its way to the top row and falls; it scores its value
    // when its fall ends.
    Fell,
    // `count` empty rows went from the bottom.
    RowsRemoved,
    // A row came in at the top, row index `slot.row`, its bubbles at `cells` in the order made.
    RowAdded,
    // Points pending: `cell.value` times one, with `count` bubbles merged into it.
    Points,
    // The pending points are banked `count` times (0 banks nothing): the chain's multiplier.
    Banked,
};

struct FieldEvent {
    FieldEventKind kind = FieldEventKind::Placed;
    Slot slot;
    Cell cell;
    std::vector<Slot> cells;
    int count = 0;
    bool scored = false;
    bool opened = false;

    friend bool operator==(const FieldEvent&, const FieldEvent&) = default;
};

inline FieldEvent MakeEvent(FieldEventKind kind, Slot slot = {}, Cell cell = {}, int count = 0) {
    FieldEvent e;
    e.kind = kind;
    e.slot = slot;
    e.cell = cell;
    e.count = count;
    return e;
}

// A rule's answer: the field after it, and what happened on the way, in order.
struct FieldOutcome {
    Field field;
    std::vector<FieldEvent> events;
};

}  // namespace twofold
