// The rows: empty ones going, new ones coming, and the row check that ends a game.
#include "grid/FieldRules.h"

namespace twofold {

FieldOutcome RemoveEmptyRows(Field field) {
    int lowest = 0;
    // Stops at the first row with a bubble. If there is none, lowest reaches the row count and
    // every row goes.
    while (lowest < field.Count() && field.rows[static_cast<size_t>(lowest)].IsEmpty())
        ++lowest;
    FieldOutcome out;
    if (lowest > 0) {
        field.rows.erase(field.rows.begin(), field.rows.begin() + lowest);
        // The count tells how many rows left from the bottom, and Rows::RemoveEmptyRows drops that
        // many row objects. No event means that nothing went.
        out.events.push_back(MakeEvent(FieldEventKind::RowsRemoved, {}, {}, lowest));
    }
    out.field = std::move(field);
    return out;
}

bool NeedsNewRow(const Field& field) {
    // A field with exactly the minimum gets no new row.
    return field.Count() < GameConstants::MIN_ROW_COUNT_IN_AREA;
}

bool IsOverfull(const Field& field) {
    // Exactly the maximum is still allowed; one row more ends the game.
    return field.Count() > GameConstants::MAX_ROW_COUNT_IN_AREA;
}

FieldOutcome AddTopRow(Field field, const std::vector<Cell>& drawn, float rowPitch,
                       float emptyFieldY) {
    FieldRow row;
    if (field.rows.empty()) {
        row.y = emptyFieldY;
        row.rightLeaning = true;
    } else {
        row.y = field.rows.back().y + rowPitch;
        row.rightLeaning = !field.rows.back().rightLeaning;
    }
    const auto& order = row.rightLeaning ? GameConstants::BUBBLE_CREATE_ORDER_RIGHT_LEANING
                                         : GameConstants::BUBBLE_CREATE_ORDER_LEFT_LEANING;
    // Count is read before the row is pushed, so it is already the index the new row will have:
    // with five rows in the field the events name row 5.
    FieldEvent added = MakeEvent(FieldEventKind::RowAdded, {field.Count(), 0});
    // With fewer cells than slots the later slots of the order stay free, and surplus cells are
    // ignored.
    for (size_t k = 0; k < drawn.size() && k < order.size(); ++k) {
        row.cells[static_cast<size_t>(order[k])] = drawn[k];
        added.cells.push_back({field.Count(), order[k]});
    }
    field.rows.push_back(row);
    return {std::move(field), {added}};
}

}  // namespace twofold
