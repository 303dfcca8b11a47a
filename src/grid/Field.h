// The field as plain data: the rows bottom first, each with its height, its leaning and its
// eight cells. It is the one record of what lies where; the scene's rows and bubbles draw it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/BubbleTypes.h"
#include "rules/GameConstants.h"

namespace twofold {

// What a filled cell holds.
struct Cell {
    BubbleTypes type = BubbleTypes::BUBBLE;
    int value = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// A grid position: row 0 is the lowest row, slot 0 the leftmost. Row -1 names the free row
// just below row 0, which a shot may open.
struct Slot {
    int row = 0;
    int slot = 0;

    friend bool operator==(const Slot&, const Slot&) = default;
};

struct FieldRow {
    // World height of the row, as the scene places it.
    float y = 0.0f;
    bool rightLeaning = false;
    std::array<std::optional<Cell>, GameConstants::BUBBLE_COUNT_IN_A_ROW> cells{};

    bool IsEmpty() const;
    friend bool operator==(const FieldRow&, const FieldRow&) = default;
};

struct Field {
    // Bottom first: rows[0] is row 0, rows.back() the top row.
    std::vector<FieldRow> rows;

    int Count() const { return static_cast<int>(rows.size()); }
    // The slot lies in one of the rows (row -1 does not).
    bool Contains(Slot at) const;
    // The slot lies in a row and holds a bubble.
    bool Holds(Slot at) const;
    // The cell of a slot that Holds.
    const Cell& At(Slot at) const;
    void Set(Slot at, Cell cell);
    void Clear(Slot at);
    // Every filled slot, rows from 0 up, slots from 0 to 7.
    std::vector<Slot> FilledSlots() const;

    friend bool operator==(const Field&, const Field&) = default;
};

}  // namespace twofold
