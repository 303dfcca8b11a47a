// The rows of the playfield.
#include "grid/Rows.h"

#include <algorithm>
#include <string>

#include "grid/FieldGeometry.h"
#include "grid/FieldNeighbors.h"
#include "grid/FieldRules.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

float Rows::RowPitch() {
    return RowPitchOf(BubbleConstants::BUBBLE_DIAMETER);
}

// The x comes from the leaning and the slot alone, while y and z are read from the row's object,
// so the result follows a row that is sliding down.
Vec3 Rows::SlotCenter(const Row& row, int slot) {
    const Vec3 p = row.gameObject().position();
    return {SlotXOf(row.rightLeaning, slot, BubbleConstants::BUBBLE_DIAMETER), p.y, p.z};
}

void Rows::OnCreate() {
    RequireWired("Rows", {{"templateRow", templateRow}, {"highlight", highlight}});
}

// An index of -1 puts the row below the lowest, 0 starts an empty field, and any other puts it
// above the top. All but 0 measure from an existing row, so there must be one. For a row on top
// the height comes from the present top row and not from the index.
Row& Rows::CreateRow(int rowIndex) {
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const float h = RowPitch();
    GameObject& object = world().Instantiate(*templateRow, Vec3{}, 0.0f);
    object.SetPosition(Vec3{});
    object.SetParent(&gameObject());
    Row& row = *object.GetComponent<Row>();

    Vec3 p;
    const Row* reference = nullptr;
    if (rowIndex == -1) {
        reference = rows.front().get();
        p = {0.0f, reference->gameObject().position().y - h, 0.0f};
    } else if (rowIndex == 0) {
        // The flag is set by the first row 0 ever laid, so only that one gets the starting height;
        // a row 0 made later, once the rows have run out, enters at the top-row height.
        if (!isGameStart) {
            isGameStart = true;
            p = {0.0f, FIRST_ROW_UP_POSITION * h, 0.0f};
        } else {
            p = {0.0f, TOP_ROW_UP_POSITION * h, 0.0f};
        }
    } else {
        reference = rows.back().get();
        p = {0.0f, reference->gameObject().position().y + h, 0.0f};
    }
    row.rightLeaning = reference == nullptr ? true : !reference->rightLeaning;
    object.SetPosition(p + Vec3{row.rightLeaning ? d / 4.0f : -d / 4.0f, 0.0f, 0.0f});
    row.bubbles = {};
    FieldRow cells;
    cells.y = object.position().y;
    cells.rightLeaning = row.rightLeaning;
    // The field's row goes in at the same end as Add puts the row object, because both lists are
    // read with the same index.
    if (rowIndex == -1) {
        field_.rows.insert(field_.rows.begin(), cells);
    } else {
        field_.rows.push_back(cells);
    }
    Add(row, rowIndex);
    return row;
}

// Reading the field also brings it up to date: a slot still marked filled whose bubble reference
// has become empty is cleared first. The reference returned is to the live field, so later
// placements show through it; copy it to keep a state.
const Field& Rows::field() const {
    for (int r = 0; r < Count(); ++r) {
        for (int s = 0; s < GameConstants::BUBBLE_COUNT_IN_A_ROW; ++s) {
            if (field_.Holds({r, s}) && BubbleAt({r, s}) == nullptr) field_.Clear({r, s});
        }
    }
    return field_;
}

// Keeps the slot, the parent, the bubble's indices and the field in step. The type and value are
// copied into the field, so a later change needs Revalue. A slot the bubble held before is not
// emptied, so Release comes first when it moves, and its position is left to the caller.
void Rows::Place(Bubble& bubble, Slot at) {
    Row& row = GetRow(at.row);
    row.bubbles[static_cast<size_t>(at.slot)] = &bubble;
    bubble.gameObject().SetParent(&row.gameObject());
    bubble.RowIndex = at.row;
    bubble.BubbleIndex = at.slot;
    field_.Set(at, {bubble.type, bubble.value});
}

void Rows::Release(const Bubble& bubble) {
    // Without this test a bubble with outdated indices would empty a slot that another bubble has
    // since taken.
    if (!Holds(bubble)) return;
    const Slot at = SlotOf(bubble);
    GetRow(at.row).bubbles[static_cast<size_t>(at.slot)] = nullptr;
    field_.Clear(at);
}

void Rows::Revalue(const Bubble& bubble) {
    if (Holds(bubble)) field_.Set(SlotOf(bubble), {bubble.type, bubble.value});
}

void Rows::RemoveAllRows() {
    for (const auto& r : rows) {
        if (r) world().DestroyImmediate(&r->gameObject());
    }
    rows.clear();
    field_.rows.clear();
}

// The field keeps its own copy of each height, which has to be refreshed after row objects move.
void Rows::TakeHeights() {
    for (int i = 0; i < Count(); ++i) {
        field_.rows[static_cast<size_t>(i)].y = GetRow(i).gameObject().position().y;
    }
}

void Rows::Add(Row& row, int rowIndex) {
    row.gameObject().SetName("Row_" + std::to_string(rowIndex));
    row.rowIndex = rowIndex;
    if (rowIndex == -1) {
        rows.insert(rows.begin(), engine::Ref<Row>(&row));
        // A row put in below shifts all the others up by one, so they and their bubbles need new
        // indices; the new row's -1 becomes 0 here too.
        ReOrderRows();
    } else {
        rows.emplace_back(&row);
    }
}

void Rows::ReOrderRows() {
    for (int i = 0; i < Count(); ++i) {
        Row& row = *rows[static_cast<size_t>(i)];
        row.rowIndex = i;
        row.gameObject().SetName("Row_" + std::to_string(i));
        for (auto& slot : row.bubbles) {
            Bubble* b = slot.get();
            if (b != nullptr) b->RowIndex = i;
        }
    }
}

// Moves the rows that exist at the start down by one row pitch, a frame at a time. The list is
// copied because rows may come or go between frames: a new row is not moved, and one that has gone
// is skipped.
engine::Routine Rows::SlideRowsDown(std::function<void(bool)> callback) {
    const float target = RowPitch();
    float travelled = 0.0f;
    std::vector<engine::Ref<Row>> sliding = rows;
    std::vector<Vec3> starts;
    starts.reserve(sliding.size());
    for (const auto& r : sliding)
        starts.push_back(r->gameObject().position());
    while (travelled < target) {
        travelled = engine::MoveTowards(travelled, target, 2.5f * world().clock().deltaTime());
        for (size_t i = 0; i < sliding.size(); ++i) {
            if (Row* r = sliding[i].get()) {
                // Each place is worked out from the starting one and not from the last frame, so
                // no rounding builds up and the rows keep their spacing.
                r->gameObject().SetPosition(starts[i] - Vec3{0.0f, travelled, 0.0f});
            }
        }
        co_await engine::NextFrame();
    }
    // The field holds the old heights during the whole slide; they are renewed before the
    // callback, which can then rely on them.
    TakeHeights();
    callback(true);
}

void Rows::RemoveEmptyRows() {
    // The member hides the free function of the same name, hence the qualifier. The rule works on
    // a copy of the field, which replaces field_ once the row objects are gone.
    FieldOutcome out = twofold::RemoveEmptyRows(field());
    const int removed = out.events.empty() ? 0 : out.events.front().count;
    // Runs downwards so that erasing one row does not shift those still to be removed.
    for (int i = removed - 1; i >= 0; --i) {
        world().Destroy(&rows[static_cast<size_t>(i)]->gameObject());
        rows.erase(rows.begin() + i);
    }
    field_ = std::move(out.field);
    ReOrderRows();
}

Row& Rows::GetRow(int rowIndex) const {
    // The at call throws for a missing row, and -1 turns into a huge index that throws as well.
    return *rows.at(static_cast<size_t>(rowIndex));
}

std::vector<Bubble*> Rows::GetRowBubbles(int rowIndex) const {
    std::vector<Bubble*> out;
    for (const auto& slot : GetRow(rowIndex).bubbles) {
        if (Bubble* b = slot.get()) out.push_back(b);
    }
    return out;
}

Bubble* Rows::BubbleAt(Slot at) const {
    // Screens out slots such as those of row -1 before GetRow can throw. It asks field_ directly
    // because field() itself calls this method.
    if (!field_.Contains(at)) return nullptr;
    return GetRow(at.row).bubbles[static_cast<size_t>(at.slot)].get();
}

// An occupied direction gives the occupant's real position, a free one a centre measured from this
// bubble. Out-of-area records keep the default isAvailable of true, so outOfArea has to be tested
// first.
std::array<Neighbor, kNeighborCount> Rows::NeighborsOf(const Bubble& bubble) const {
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const engine::Vec2 from = bubble.gameObject().position().xy();
    const auto slots = NeighborSlots(field(), SlotOf(bubble));
    std::array<Neighbor, kNeighborCount> out{};
    for (size_t i = 0; i < slots.size(); ++i) {
        Neighbor& n = out[i];
        n.outOfArea = slots[i].outOfArea;
        n.rowIndex = slots[i].slot.row;
        n.bubbleIndex = slots[i].slot.slot;
        if (n.outOfArea) continue;
        if (Bubble* occupant = BubbleAt(slots[i].slot)) {
            n.isAvailable = false;
            n.bubble = occupant;
            n.center = occupant->gameObject().position().xy();
        } else {
            n.center = from + NeighborOffset(static_cast<int>(i), d);
        }
    }
    return out;
}

// Returns the bubbles that touch the given free slot, not empty ones; for a filled slot the list
// is empty.
std::vector<Bubble*> Rows::GetEmptyNeighborBubbles(int rowIndex, int bubbleIndex) const {
    std::vector<Bubble*> out;
    for (const Slot s : SlotsBeside(field(), {rowIndex, bubbleIndex}))
        out.push_back(BubbleAt(s));
    return out;
}

void Rows::ActivateBubble(bool isActivate, int value) {
    // The previous highlights go off first: after a swap, a change or a restore a new number
    // is loaded without a landing in between.
    if (activatedBubbles) {
        for (const auto& b : *activatedBubbles) {
            if (b) highlight(*b, false);
        }
    }
    if (!isActivate) return;
    activatedBubbles.emplace();
    for (int r = 0; r < Count(); ++r) {
        for (Bubble* b : GetRowBubbles(r)) {
            if (b->type == BubbleTypes::BUBBLE && b->value == value) {
                highlight(*b, true);
                activatedBubbles->emplace_back(b);
            }
        }
    }
}

std::vector<Neighbor> Rows::GetAvailableNeighbors() const {
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    std::vector<Neighbor> out;
    for (const FreeSlot& f : FreeSlotsBesideField(field())) {
        Neighbor n;
        n.rowIndex = f.slot.row;
        n.bubbleIndex = f.slot.slot;
        // Measured from the bubble the slot was first found beside, since a slot in row -1 has no
        // row object to measure from.
        n.center = BubbleAt(f.from)->gameObject().position().xy() + NeighborOffset(f.direction, d);
        out.push_back(n);
    }
    return out;
}

// Stores cells and positions, not the bubbles themselves, so the backup outlives them. The
// positions have no slot of their own: they match the cells only through the order of FilledSlots,
// which LoadBackupRows walks again.
void Rows::CreateBackupRows() {
    backupField = field();
    backupPlaces.clear();
    for (const Slot at : backupField->FilledSlots())
        backupPlaces.push_back(BubbleAt(at)->gameObject().position());
}

// Rebuilds the rows from the backup with new objects, and does nothing if none was made. CreateRow
// is not used because it derives the height and leaning from the neighbouring row, while here both
// come from the backup. The backup is kept, so it can be loaded again.
void Rows::LoadBackupRows(const std::function<Bubble&(const Cell&)>& make) {
    if (!backupField) return;
    GameObject& self = gameObject();
    for (int i = self.childCount() - 1; i >= 0; --i)
        world().Destroy(self.child(i));
    rows.clear();
    field_ = Field{};
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    for (const FieldRow& cells : backupField->rows) {
        GameObject& object = world().Instantiate(*templateRow, Vec3{}, 0.0f);
        object.SetPosition(Vec3{});
        object.SetParent(&self);
        object.SetPosition(Vec3{RowXOf(cells.rightLeaning, d), cells.y, 0.0f});
        Row& row = *object.GetComponent<Row>();
        row.rightLeaning = cells.rightLeaning;
        row.bubbles = {};
        FieldRow empty = cells;
        // The row enters the field empty and Place fills it bubble by bubble. Marked as filled
        // now, its cells would have no bubbles behind them, and a call to field() would clear
        // them.
        empty.cells = {};
        field_.rows.push_back(empty);
        Add(row, Count() - 1);
    }
    size_t place = 0;
    for (const Slot at : backupField->FilledSlots()) {
        Bubble& b = make(backupField->At(at));
        b.bubblePosition = BubblePosition::ROW;
        Place(b, at);
        // Set after Place has given the bubble its new parent, so the saved position has the last
        // word.
        b.gameObject().SetPosition(backupPlaces.at(place++));
    }
}

bool Rows::Holds(const Bubble& bubble) const {
    // Compares identity: a bubble whose indices point to a slot that is now free or taken by
    // another is not held.
    return BubbleAt(SlotOf(bubble)) == &bubble;
}

Bubble* Rows::GetBlockerBubble(bool isRightBubble) const {
    const size_t slot = isRightBubble ? 7 : 0;
    // Searches from row 0 up, so the lowest bubble in the outermost column of that side is
    // returned.
    for (const auto& r : rows) {
        if (Bubble* b = r->bubbles[slot].get()) return b;
    }
    return nullptr;
}

}  // namespace twofold
