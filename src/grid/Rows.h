// The rows of the playfield in the scene: the field (what lies where) and the row objects
// and bubbles that draw it. Every change of a slot goes through here, so the two never part:
// creation and placement on the staggered grid, renumbering, the slide down, removal of
// empty rows, the backup of the field, and queries.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "grid/Bubble.h"
#include "grid/Field.h"
#include "grid/Neighbor.h"
#include "grid/Row.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class Rows : public engine::ComponentOf<Rows> {
public:
    // Height of the first row of a game, in row pitches above the origin.
    static constexpr int FIRST_ROW_UP_POSITION = 4;
    // Height of a row 0 made later in the game, when the field has no rows.
    static constexpr int TOP_ROW_UP_POSITION = 8;

    engine::Ref<engine::GameObject> templateRow;

    // The row objects, bottom first, one for each row of the field.
    std::vector<engine::Ref<Row>> rows;
    std::optional<std::vector<engine::Ref<Bubble>>> activatedBubbles;
    // Lights a bubble up or down for the loaded number; handed in by the scene builder.
    std::function<void(Bubble&, bool)> highlight;
    // The field when the last shot began, and where each of its bubbles stood then (in slot
    // order), for back to last shot.
    std::optional<Field> backupField;
    std::vector<engine::Vec3> backupPlaces;
    bool isGameStart = false;

    // The field; a bubble destroyed by something else than the field's own changes (its scene
    // going, a test) has left it.
    const Field& field() const;
    int Count() const { return field_.Count(); }
    // -1 makes a new bottom row (renumbering the others), 0 the first row, Count() a new top.
    Row& CreateRow(int rowIndex);
    // Puts the bubble into a slot of a row (a bubble there before is no longer in the field)
    // and makes it a child of the row; its world position is left as it is.
    void Place(Bubble& bubble, Slot at);
    // Takes the bubble out of its slot, if it is still the one there.
    void Release(const Bubble& bubble);
    // The field takes the bubble's value again (a magnet grows while it absorbs).
    void Revalue(const Bubble& bubble);
    // Every row and its bubbles go at once, for a field set up from outside.
    void RemoveAllRows();
    // Slides every row down one row pitch at 2.5 units per second; the caller starts it.
    engine::Routine SlideRowsDown(std::function<void(bool)> callback);
    void RemoveEmptyRows();
    Row& GetRow(int rowIndex) const;
    std::vector<Bubble*> GetRowBubbles(int rowIndex) const;
    // The bubble drawing a slot of the field; nullptr for a free slot or one out of the rows.
    Bubble* BubbleAt(Slot at) const;
    static Slot SlotOf(const Bubble& bubble) { return {bubble.RowIndex, bubble.BubbleIndex}; }
    // The bubble's six neighbours; the bubble must be in the field.
    std::array<Neighbor, kNeighborCount> NeighborsOf(const Bubble& bubble) const;
    // The bubbles that have the given free slot as an in-field neighbour.
    std::vector<Bubble*> GetEmptyNeighborBubbles(int rowIndex, int bubbleIndex) const;
    void ActivateBubble(bool isActivate, int value);
    // The distinct free slots next to the field's bubbles, each with its centre as seen from
    // the first bubble met beside it.
    std::vector<Neighbor> GetAvailableNeighbors() const;
    void CreateBackupRows();
    // Gives back the field of the last backup: new row objects, and bubbles that `make`
    // makes for its cells, standing where they stood then. The caller has let the field's
    // bubbles go.
    void LoadBackupRows(const std::function<Bubble&(const Cell&)>& make);
    // Whether the bubble sits in its slot of the field (not falling, flying or waiting).
    bool Holds(const Bubble& bubble) const;
    // The lowest bubble in slot 7 (right) or slot 0 (left), or none.
    Bubble* GetBlockerBubble(bool isRightBubble) const;

    // The row pitch: a diameter times SQRT_3_DIVIDE_4.
    static float RowPitch();
    // The world centre of a slot of a row.
    static engine::Vec3 SlotCenter(const Row& row, int slot);

protected:
    void OnCreate() override;

private:
    void Add(Row& row, int rowIndex);
    void ReOrderRows();
    // The field's heights follow the row objects after they have moved.
    void TakeHeights();

    // Mutable so that reading it first drops what has been destroyed.
    mutable Field field_;
};

}  // namespace twofold
