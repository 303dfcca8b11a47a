// The field's cells.
#include "grid/Field.h"

#include <algorithm>

namespace twofold {

// Gives checked access to the grid of optional cells: Contains tests the bounds, Holds also tests
// for a bubble, and the accessors build on slots that passed those tests.
bool FieldRow::IsEmpty() const {
    return std::none_of(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); });
}

bool Field::Contains(Slot at) const {
    return at.row >= 0 && at.row < Count() && at.slot >= 0 &&
           at.slot < GameConstants::BUBBLE_COUNT_IN_A_ROW;
}

bool Field::Holds(Slot at) const {
    // Contains goes first and guards the unchecked indexing, so row -1 simply gives false.
    return Contains(at) &&
           rows[static_cast<size_t>(at.row)].cells[static_cast<size_t>(at.slot)].has_value();
}

const Cell& Field::At(Slot at) const {
    // A slot outside the grid throws from at(), but an empty cell is not checked, so callers need
    // Holds first.
    return *rows.at(static_cast<size_t>(at.row)).cells.at(static_cast<size_t>(at.slot));
}

void Field::Set(Slot at, Cell cell) {
    // Replaces whatever the cell held; row -1 throws, so a new row must exist before it is filled.
    rows.at(static_cast<size_t>(at.row)).cells.at(static_cast<size_t>(at.slot)) = cell;
}

void Field::Clear(Slot at) {
    rows.at(static_cast<size_t>(at.row)).cells.at(static_cast<size_t>(at.slot)).reset();
}

std::vector<Slot> Field::FilledSlots() const {
    std::vector<Slot> out;
    for (int r = 0; r < Count(); ++r) {
        for (int s = 0; s < GameConstants::BUBBLE_COUNT_IN_A_ROW; ++s) {
            if (Holds({r, s})) out.push_back({r, s});
        }
    }
    return out;
}

}  // namespace twofold
