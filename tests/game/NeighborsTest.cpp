// Neighbours on the game scene, worked out from its field: the directions that leave the
// field, free-slot centres, the row below row 0, both sides of a placing, a removal, and the
// old top row after a new row has slid in.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"

namespace twofold::testing {
namespace {

using engine::Vec2;

// Builds a small field, asks the rows for the six neighbour records of a bubble and compares them
// with positions, rows and slots worked out by hand. Records are numbered 0 right, 1 upper right,
// 2 upper left, 3 lower right, 4 lower left and 5 left, so the direction facing i is 5 - i. Row
// indices count up from the bottom, while fields are written top row first. The fixture starts the
// game in SetUp, before a test sets its field.
constexpr float kEps = 1e-4f;
const std::vector<std::string> kEmptyRow(8, ".");

// Where the centre of a free slot lies from the bubble, in diameters, by direction.
const Vec2 kOffsets[6] = {{1.0f, 0.0f},    {0.5f, 0.866f},   {-0.5f, 0.866f},
                          {0.5f, -0.866f}, {-0.5f, -0.866f}, {-1.0f, 0.0f}};

Vec2 Pos(const Bubble& b) {
    return b.gameObject().position().xy();
}

// A free slot has no bubble to compare with, so the caller works out the centre, and checks row
// and slot itself where they matter.
void ExpectFree(const Neighbor& n, Vec2 center) {
    EXPECT_FALSE(n.outOfArea);
    EXPECT_TRUE(n.isAvailable);
    EXPECT_EQ(n.bubble.get(), nullptr);
    // The offsets use 0.866 for half the root of three, which is about 2.5e-5 too small, so the
    // tolerance has to be wider than that.
    EXPECT_NEAR(n.center.x, center.x, kEps);
    EXPECT_NEAR(n.center.y, center.y, kEps);
}

void ExpectOccupied(const Neighbor& n, const Bubble& t) {
    EXPECT_FALSE(n.outOfArea);
    EXPECT_FALSE(n.isAvailable);
    EXPECT_EQ(n.bubble.get(), &t);
    EXPECT_EQ(n.rowIndex, t.RowIndex);
    EXPECT_EQ(n.bubbleIndex, t.BubbleIndex);
    EXPECT_NEAR(n.center.x, Pos(t).x, kEps);
    EXPECT_NEAR(n.center.y, Pos(t).y, kEps);
}

class NeighborsTest : public GameSceneFixture {
protected:
    void SetUp() override { StartGame(); }
    static float D() { return BubbleConstants::BUBBLE_DIAMETER; }
    static Vec2 Offset(int i) { return kOffsets[i] * D(); }
    // Returns the records by value, so a result kept in a variable still shows the field as it was
    // at the call.
    std::array<Neighbor, 6> Of(const Bubble& b) { return rows().NeighborsOf(b); }
};

TEST_F(NeighborsTest, ALoneBubbleOfRowZeroFacesFreeSlotsIncludingRowMinusOne) {
    SetField({{".", ".", ".", "8", ".", ".", ".", "."}});
    const Bubble& b = *At(0, 3);
    const auto n = Of(b);
    // The only row is also the top row, so both upward directions leave the field, while row -1
    // below it still counts as free slots.
    EXPECT_TRUE(n[1].outOfArea);
    EXPECT_TRUE(n[2].outOfArea);
    struct Expected {
        int record;
        int row;
        int slot;
    };
    // Row 0 leans right, so the slots of row -1 that touch slot 3 are slot 3 on the left and slot
    // 4 on the right.
    for (const Expected& e :
         {Expected{0, 0, 4}, Expected{3, -1, 4}, Expected{4, -1, 3}, Expected{5, 0, 2}}) {
        SCOPED_TRACE("record " + std::to_string(e.record));
        const Neighbor& r = n[static_cast<size_t>(e.record)];
        ExpectFree(r, Pos(b) + Offset(e.record));
        EXPECT_EQ(r.rowIndex, e.row);
        EXPECT_EQ(r.bubbleIndex, e.slot);
    }
}

struct EdgeCase {
    const char* name;
    int rowCount;
    int row;
    int slot;
    std::set<int> outOfArea;
};

// GoogleTest finds this by argument type and prints the name for a case.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfAreaTest : public NeighborsTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(OutOfAreaTest, OnlyTheDirectionsLeavingTheFieldAreOutOfTheArea) {
    const EdgeCase& c = GetParam();
    std::vector<std::vector<std::string>> field(static_cast<size_t>(c.rowCount), kEmptyRow);
    // With 3 rows, row 0 lands in entry 3 - 1 - 0 = 2, the last of the list.
    field[static_cast<size_t>(c.rowCount - 1 - c.row)][static_cast<size_t>(c.slot)] = "8";
    SetField(field);
    // Row 0 is right-leaning and leanings alternate.
    ASSERT_EQ(rows().GetRow(c.row).rightLeaning, c.row % 2 == 0);
    const Bubble& b = *At(c.row, c.slot);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const Neighbor r = Of(b)[static_cast<size_t>(i)];
        if (c.outOfArea.count(i) > 0) {
            EXPECT_TRUE(r.outOfArea);
        } else {
            ExpectFree(r, Pos(b) + Offset(i));
        }
    }
}

// A right-leaning row sits half a diameter to the right of the rows it touches, so from its slot 7
// both right diagonals would need a slot 8. A left-leaning slot 7 has slot 7 on both right
// diagonals and loses only record 0. Slot 0 mirrors this, and the top row also loses records 1 and
// 2.
INSTANTIATE_TEST_SUITE_P(
    Edges, OutOfAreaTest,
    ::testing::Values(EdgeCase{"RightLeaningSlot7", 3, 0, 7, {0, 1, 3}},
                      EdgeCase{"LeftLeaningSlot7", 3, 1, 7, {0}},
                      EdgeCase{"LeftLeaningSlot0", 3, 1, 0, {2, 4, 5}},
                      EdgeCase{"RightLeaningSlot0", 3, 0, 0, {5}}, EdgeCase{"Inside", 3, 1, 4, {}},
                      EdgeCase{"TopRow", 3, 2, 4, {1, 2}},
                      EdgeCase{"TopRowRightLeaningSlot7", 3, 2, 7, {0, 1, 2, 3}},
                      EdgeCase{"TopRowLeftLeaningSlot0", 2, 1, 0, {1, 2, 4, 5}},
                      EdgeCase{"SingleRowSlot0", 1, 0, 0, {1, 2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NeighborsTest, PlacingABubbleWritesItsRecordsAndTheFacingRecordsOfItsNeighbours) {
    SetField({{".", ".", ".", "4", ".", ".", ".", "."}, {".", ".", "2", ".", ".", ".", ".", "."}});
    Bubble& two = *At(0, 2);
    Bubble& four = *At(1, 3);
    Bubble& b = bubbles().CreateBubbleFromValue(8);
    // Put on the slot's centre first, because ExpectOccupied compares the centres in the records
    // with where the bubbles stand.
    b.gameObject().SetPosition(Rows::SlotCenter(rows().GetRow(0), 3));
    bubbles().AddBubble(b, 0, 3, false);

    ExpectOccupied(Of(b)[5], two);
    ExpectOccupied(Of(two)[0], b);
    ExpectOccupied(Of(b)[2], four);
    ExpectOccupied(Of(four)[3], b);
    ExpectFree(Of(b)[1], Pos(b) + Offset(1));
    EXPECT_EQ(Of(b)[1].rowIndex, 1);
    EXPECT_EQ(Of(b)[1].bubbleIndex, 4);
}

TEST_F(NeighborsTest, ABubbleThatLeavesTheFieldIsAFreeSlotToItsNeighbours) {
    SetField(
        {{".", ".", ".", "16", "32", ".", ".", "."}, {".", ".", "2", "8", "4", ".", ".", "."}});
    Bubble& b = *At(0, 3);
    const auto before = Of(b);
    rows().Release(b);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_FALSE(rows().field().Holds({0, 3}));

    int linked = 0;
    for (int i = 0; i < 6; ++i) {
        Bubble* t = before[static_cast<size_t>(i)].bubble.get();
        if (t == nullptr) continue;
        ++linked;
        SCOPED_TRACE("record " + std::to_string(i));
        // Seen from the other side the direction is mirrored: the 32 is record 1 of the 8, so the
        // 8's slot is record 5 - 1 = 4 of the 32.
        const Neighbor facing = Of(*t)[static_cast<size_t>(5 - i)];
        ExpectFree(facing, Pos(b));
        EXPECT_EQ(facing.rowIndex, 0);
        EXPECT_EQ(facing.bubbleIndex, 3);
    }
    // The 2 and 4 beside it and the 16 and 32 above it.
    EXPECT_EQ(linked, 4);
}

TEST_F(NeighborsTest, TheOldTopRowsUpwardRecordsAreRebuiltAfterANewRowSlidesIn) {
    // The 4 keeps the corner 2 on the field once the new row is the top row.
    SetField({{"2", "4", ".", "8", ".", ".", ".", "."}});
    ASSERT_TRUE(Of(*At(0, 0))[1].outOfArea);
    ASSERT_TRUE(Of(*At(0, 0))[2].outOfArea);
    ASSERT_TRUE(shooter().turn().StartRow());
    bubbles().AddNewRow();
    ASSERT_GT(FramesUntil([this] { return !shooter().turn().IsShooting(); }), 0);

    // The new left-leaning top row holds slots 2 to 5 at level 0.
    ASSERT_EQ(rows().Count(), 2);
    const Bubble& corner = *At(0, 0);
    // The corner's row leans right, so slots 1 and 0 of the new row lie above it, and both are
    // outside the filled 2 to 5.
    ExpectFree(Of(corner)[1], Pos(corner) + Offset(1));
    ExpectFree(Of(corner)[2], Pos(corner) + Offset(2));
    EXPECT_EQ(Of(corner)[2].rowIndex, 1);
    EXPECT_EQ(Of(corner)[2].bubbleIndex, 0);
    const Bubble& eight = *At(0, 3);
    ExpectOccupied(Of(eight)[1], *At(1, 4));
    ExpectOccupied(Of(eight)[2], *At(1, 3));
    for (const Bubble* t : rows().GetRowBubbles(1)) {
        EXPECT_TRUE(Of(*t)[1].outOfArea);
        EXPECT_TRUE(Of(*t)[2].outOfArea);
    }
}

}  // namespace
}  // namespace twofold::testing
