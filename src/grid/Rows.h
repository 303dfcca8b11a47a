// The rows of the playfield: creation and placement on the staggered grid, renumbering, the
// slide down, removal of empty rows, the hidden backup of the field, and queries.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "grid/Bubble.h"
#include "grid/Neighbor.h"
#include "grid/Row.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "rules/Singleton.h"

namespace twofold {

class Rows : public Singleton<Rows> {
public:
    // Height of the first row of a game, in row pitches above the origin.
    static constexpr int FIRST_ROW_UP_POSITION = 4;
    // Height of a row 0 made later in the game, when the field has no rows.
    static constexpr int TOP_ROW_UP_POSITION = 8;

    engine::Ref<engine::GameObject> templateRow;

    std::vector<engine::Ref<Row>> rows;
    std::vector<engine::Ref<Row>> backupRows;
    std::optional<std::vector<engine::Ref<Bubble>>> activatedBubbles;
    engine::Ref<engine::GameObject> backupRowsParent;
    bool isGameStart = false;

    int Count() const { return static_cast<int>(rows.size()); }
    // -1 makes a new bottom row (renumbering the others), 0 the first row, Count() a new top.
    Row& CreateRow(int rowIndex);
    // Slides every row down one row pitch at 2.5 units per second; the caller starts it.
    engine::Routine SlideRowsDown(std::function<void(bool)> callback);
    void RemoveEmptyRows();
    Row& GetRow(int rowIndex) const;
    std::vector<Bubble*> GetRowBubbles(int rowIndex) const;
    // The bubbles that have the given free slot as an in-field neighbour.
    std::vector<Bubble*> GetEmptyNeighborBubbles(int rowIndex, int bubbleIndex) const;
    void ActivateBubble(bool isActivate, int value);
    // The distinct free slots next to the field's bubbles, each as the first record met.
    std::vector<Neighbor> GetAvailableNeighbors() const;
    void CreateBackupRows();
    void LoadBackupRows();
    // Whether the bubble sits in its slot of the field (not falling, flying or waiting).
    bool Holds(const Bubble& bubble) const;
    // The lowest bubble in slot 7 (right) or slot 0 (left), or none.
    Bubble* GetBlockerBubble(bool isRightBubble) const;

    // The row pitch: a diameter times SQRT_3_DIVIDE_4.
    static float RowPitch();
    // The world centre of a slot of a row.
    static engine::Vec3 SlotCenter(const Row& row, int slot);

protected:
    void OnStart() override;

private:
    void Add(Row& row, int rowIndex);
    void ReOrderRows();
};

}  // namespace twofold
