// Neighbours worked out from the field: the six directions on both leanings, the sides, the
// top row's ceiling, row -1 below row 0, and the free slots the aim lands in.
#include <gtest/gtest.h>

#include "FieldTestKit.h"
#include "grid/FieldGeometry.h"
#include "grid/FieldNeighbors.h"

namespace twofold {
namespace {

// Two rows: row 0 right-leaning, row 1 (the top) left-leaning.
const char* kTwoRows =
    ". . . . . . . .\n"
    ". . . . . . . .\n";

std::string NeighborsText(const Field& field, Slot at) {
    std::string out;
    for (const NeighborSlot& n : NeighborSlots(field, at)) {
        if (!out.empty()) out += ' ';
        out += n.outOfArea ? "x" : std::to_string(n.slot.row) + "," + std::to_string(n.slot.slot);
    }
    return out;
}

TEST(FieldNeighbors, SixDirectionsOnBothLeaningsAndAtTheEdges) {
    const Field field = test::FieldOf(kTwoRows);
    struct Case {
        Slot at;
        const char* expected;  // right, upper right, upper left, lower right, lower left, left
    };
    for (const Case& c : {
             Case{{0, 3}, "0,4 1,4 1,3 -1,4 -1,3 0,2"},
             Case{{0, 0}, "0,1 1,1 1,0 -1,1 -1,0 x"},
             Case{{0, 7}, "x x 1,7 x -1,7 0,6"},
             Case{{1, 0}, "1,1 x x 0,0 x x"},
             Case{{1, 7}, "x x x 0,7 0,6 1,6"},
             Case{{1, 4}, "1,5 x x 0,4 0,3 1,3"},
         }) {
        EXPECT_EQ(NeighborsText(field, c.at), c.expected) << c.at.row << "," << c.at.slot;
    }
}

TEST(FieldNeighbors, NeighboursAreOneDiameterApart) {
    const Field field = test::FieldOf(kTwoRows);
    for (const Slot at : {Slot{0, 3}, Slot{1, 4}}) {
        for (const NeighborSlot& n : NeighborSlots(field, at)) {
            if (n.outOfArea || !field.Contains(n.slot)) continue;
            EXPECT_EQ(LatticeDistanceSquared(field, at, n.slot), 16);
        }
    }
    EXPECT_EQ(LatticeDistanceSquared(field, {0, 0}, {0, 2}), 64);
    EXPECT_EQ(LatticeDistanceSquared(field, {0, 3}, {1, 5}), 48);
}

TEST(FieldNeighbors, FreeSlotsAreListedOnceAsFirstMet) {
    const Field field = test::FieldOf(
        "2 . . . . . . .\n"
        ". 4 . 8 . . . .\n");
    const std::vector<FreeSlot> free = FreeSlotsBesideField(field);
    // (0,2) lies right of the 4 and left of the 8: met first from the 4, going right.
    int seen = 0;
    for (const FreeSlot& f : free) {
        if (f.slot != Slot{0, 2}) continue;
        ++seen;
        EXPECT_EQ(f.from, (Slot{0, 1}));
        EXPECT_EQ(f.direction, 0);
    }
    EXPECT_EQ(seen, 1);
    // Row -1 below row 0 is free; nothing above the top row is.
    EXPECT_TRUE(std::any_of(free.begin(), free.end(), [](const FreeSlot& f) {
        return f.slot == Slot{-1, 1};
    }));
    for (const FreeSlot& f : free)
        EXPECT_LT(f.slot.row, 2);
    EXPECT_EQ(SlotsBeside(field, {0, 2}), (std::vector<Slot>{{0, 1}, {0, 3}}));
    EXPECT_TRUE(SlotsBeside(field, {0, 1}).empty());
}

TEST(FieldGeometry, SlotCentresFollowTheRowsLeaning) {
    const float d = 0.98f;
    EXPECT_FLOAT_EQ(SlotXOf(true, 0, d), d / 4.0f - 3.5f * d);
    EXPECT_FLOAT_EQ(SlotXOf(false, 7, d), -d / 4.0f + 3.5f * d);
    // Up and right of a right-leaning row's first slot lies the left-leaning row's second.
    const engine::Vec2 step = NeighborOffset(1, d);
    EXPECT_NEAR(SlotXOf(true, 0, d) + step.x, SlotXOf(false, 1, d), 1e-5f);
    EXPECT_FLOAT_EQ(step.y, RowPitchOf(d));
}

}  // namespace
}  // namespace twofold
