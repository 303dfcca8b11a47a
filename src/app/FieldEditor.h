// Sets up game states for QA: a whole field from tokens, the launcher's and the basket's
// bubbles, and the touch points of slots.
#pragma once

#include <string>
#include <vector>

#include "app/BubbleToken.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class Bubble;

class FieldEditor {
public:
    explicit FieldEditor(engine::World& world) : world_(world) {}

    // Replaces the whole field. rowsTopDown lists the rows from the top row down to row 0,
    // eight tokens each. Rows are built as a game start builds them: row i at (4 + i) row
    // pitches, row 0 right-leaning, leanings alternating; then the neighbour records, the
    // launcher's landing targets and the row count of the score keeper are brought up to date.
    void SetField(const std::vector<std::vector<BubbleToken>>& rowsTopDown);
    // Loads a new bubble into the launcher at once.
    void SetLauncher(const BubbleToken& token);
    // Puts a new bubble into the basket.
    void SetBasket(const BubbleToken& token);
    // The world centre of slot s of row r; row -1 is the free row below row 0.
    engine::Vec2 SlotCenter(int row, int slot) const;
    // A new bubble of the token, not yet placed anywhere.
    Bubble& Make(const BubbleToken& token) const;

private:
    engine::World& world_;
};

}  // namespace twofold
