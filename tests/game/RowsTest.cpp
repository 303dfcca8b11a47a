// The rows on the game scene: start heights and leanings, a new top row and the slide, a new
// bottom row with renumbering, removal of empty rows, and the free-slot queries.
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"

namespace twofold::testing {
namespace {

using engine::Vec3;

// Checks how the rows keep their numbers, leanings and heights while the field gains or loses
// rows. A test takes the starting field or sets a small one, runs an operation on the rows or
// bubbles, then reads names, indices and positions back. Row 0 is the lowest row, and a new lowest
// row renumbers the ones above it. A slide needs frames to run, so its tests compare the heights
// before and after the wait, in pitches of H().
constexpr float kEps = 1e-4f;
const std::vector<std::string> kEmptyRow(8, ".");

class RowsTest : public GameSceneFixture {
protected:
    void SetUp() override { StartGame(); }

    static float D() { return BubbleConstants::BUBBLE_DIAMETER; }
    static float H() { return D() * GameConstants::SQRT_3_DIVIDE_4; }
    Vec3 RowAt(int i) { return rows().GetRow(i).gameObject().position(); }
    std::vector<Vec3> RowPositions() {
        std::vector<Vec3> out;
        for (int i = 0; i < rows().Count(); ++i)
            out.push_back(RowAt(i));
        return out;
    }
    // Runs the slide of a new row to its end, as the launcher waits for it.
    int AddNewRowAndSlide() {
        EXPECT_TRUE(shooter().turn().StartRow());
        bubbles().AddNewRow();
        return FramesUntil([this] { return !shooter().turn().IsShooting(); });
    }
};

TEST_F(RowsTest, TheDiameterIsTheBubbleTemplatesWidth) {
    EXPECT_NEAR(D(), 0.98f, 1e-5f);
}

TEST_F(RowsTest, StartRowsStandFourToSevenPitchesHighWithAlternatingLeaning) {
    ASSERT_EQ(rows().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Row& row = rows().GetRow(i);
        const bool right = i % 2 == 0;
        EXPECT_EQ(row.rightLeaning, right);
        EXPECT_EQ(row.rowIndex, i);
        EXPECT_EQ(row.gameObject().name(), "Row_" + std::to_string(i));
        const Vec3 p = RowAt(i);
        // Leaning is a shift of a quarter diameter either way, 0.245 or -0.245 for a diameter of
        // 0.98, which puts touching rows half a diameter apart.
        EXPECT_NEAR(p.x, right ? D() / 4 : -D() / 4, kEps);
        EXPECT_NEAR(p.y, static_cast<float>(4 + i) * H(), kEps);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        for (int s = 0; s < 8; ++s) {
            const Bubble* b = row.bubbles[static_cast<size_t>(s)].get();
            if (b == nullptr) continue;
            EXPECT_EQ(b->RowIndex, i);
            EXPECT_EQ(b->BubbleIndex, s);
            EXPECT_EQ(b->gameObject().parent(), &row.gameObject());
            // The middle of a row falls between slots 3 and 4, so slots 0 to 7 run from -3.5 to
            // 3.5 diameters about it: in row 0, from x = -3.185 to 3.675.
            EXPECT_NEAR(b->gameObject().position().x, p.x + (static_cast<float>(s) - 3.5f) * D(),
                        kEps);
            EXPECT_NEAR(b->gameObject().position().y, p.y, kEps);
        }
    }
}

TEST_F(RowsTest, ANewTopRowComesInAPitchAboveWithTheOtherLeaningAndEveryRowSlidesOnePitch) {
    const std::vector<Vec3> before = RowPositions();
    const bool topWasRight = rows().GetRow(3).rightLeaning;
    // The turn has to be taken before the row is added, as the wait below ends when the turn is no
    // longer shooting.
    ASSERT_TRUE(shooter().turn().StartRow());
    bubbles().AddNewRow();
    ASSERT_EQ(rows().Count(), 5);
    const Row& top = rows().GetRow(4);
    EXPECT_EQ(top.gameObject().name(), "Row_4");
    EXPECT_EQ(top.rightLeaning, !topWasRight);
    // No frame has run since the row was added, so this reads the height it comes in at, before
    // the slide.
    EXPECT_NEAR(RowAt(4).y - RowAt(3).y, H(), kEps);
    EXPECT_NEAR(RowAt(4).x, top.rightLeaning ? D() / 4 : -D() / 4, kEps);

    // One pitch at 2.5 units per second: h / 2.5 s, about 20.4 frames.
    const int frames = FramesUntil([this] { return !shooter().turn().IsShooting(); });
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 22);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_NEAR(RowAt(i).y, before[static_cast<size_t>(i)].y - H(), kEps);
        EXPECT_NEAR(RowAt(i).x, before[static_cast<size_t>(i)].x, kEps);
    }
    EXPECT_NEAR(RowAt(4).y, before[3].y, kEps);
}

TEST_F(RowsTest, WithNoRowsLeftTheNextRowZeroComesInAtEightPitchesRightLeaningAndSlidesToSeven) {
    SetField({kEmptyRow, kEmptyRow});
    // Neither row holds a bubble, so the top one goes as well; an empty top row stays only when
    // there is an occupied row below it.
    rows().RemoveEmptyRows();
    ASSERT_EQ(rows().Count(), 0);
    const Row& row = rows().CreateRow(rows().Count());
    ASSERT_EQ(rows().Count(), 1);
    EXPECT_TRUE(row.rightLeaning);
    EXPECT_EQ(row.gameObject().name(), "Row_0");
    EXPECT_NEAR(RowAt(0).x, D() / 4, kEps);
    EXPECT_NEAR(RowAt(0).y, 8 * H(), kEps);
    bool slid = false;
    // The callback writes to a local through a reference, so the test has to wait for the slide
    // before it returns.
    rows().StartRoutine(rows().SlideRowsDown([&slid](bool ok) { slid = ok; }));
    ASSERT_GT(FramesUntil([&slid] { return slid; }), 0);
    EXPECT_NEAR(RowAt(0).y, 7 * H(), kEps);
}

TEST_F(RowsTest, ABubbleBelowRowZeroMakesANewRowZeroAndRenumbersTheField) {
    SetField({{".", ".", ".", "8", ".", ".", ".", "."}, {"2", ".", ".", ".", ".", ".", ".", "4"}});
    // Kept as pointers so the test can tell that the same rows and bubbles are renumbered, not
    // replaced by new ones.
    Row* oldZero = &rows().GetRow(0);
    Row* oldOne = &rows().GetRow(1);
    Bubble* two = At(0, 0);
    Bubble* four = At(0, 7);
    Bubble* eight = At(1, 3);
    // Read now, because after the shot is added row 0 is the new row.
    const float y0 = RowAt(0).y;

    Bubble& shot = bubbles().CreateBubbleFromValue(16);
    shot.gameObject().SetPosition(Vec3{FieldEditor(world()).SlotCenter(-1, 0), 0.0f});
    // Row -1 asks for a place below the field; once the call returns, the new row is row 0 and the
    // shot's own row index is 0 too.
    bubbles().AddBubble(shot, -1, 0, false);

    ASSERT_EQ(rows().Count(), 3);
    const Row& made = rows().GetRow(0);
    EXPECT_NE(&made, oldZero);
    EXPECT_EQ(made.gameObject().name(), "Row_0");
    EXPECT_EQ(made.rowIndex, 0);
    // The new row takes the opposite leaning to the old row 0, so here an even index goes with a
    // left-leaning row: the index alone does not give the leaning.
    EXPECT_FALSE(made.rightLeaning);
    EXPECT_NEAR(RowAt(0).x, -D() / 4, kEps);
    EXPECT_NEAR(RowAt(0).y, y0 - H(), kEps);
    EXPECT_EQ(&rows().GetRow(1), oldZero);
    EXPECT_EQ(&rows().GetRow(2), oldOne);
    EXPECT_EQ(oldZero->gameObject().name(), "Row_1");
    EXPECT_EQ(oldOne->gameObject().name(), "Row_2");
    EXPECT_EQ(oldZero->rowIndex, 1);
    EXPECT_EQ(oldOne->rowIndex, 2);

    EXPECT_EQ(made.bubbles[0].get(), &shot);
    EXPECT_EQ(shot.RowIndex, 0);
    EXPECT_EQ(shot.BubbleIndex, 0);
    // The shot's upper right slot is the old row 0's slot 0.
    EXPECT_EQ(rows().NeighborsOf(shot)[1].bubble.get(), two);
    EXPECT_EQ(rows().NeighborsOf(*two)[4].bubble.get(), &shot);

    struct Moved {
        Bubble* bubble;
        int row;
        int slot;
    };
    for (const Moved& m : {Moved{two, 1, 0}, Moved{four, 1, 7}, Moved{eight, 2, 3}}) {
        SCOPED_TRACE("bubble " + std::to_string(m.bubble->value));
        EXPECT_EQ(m.bubble->RowIndex, m.row);
        EXPECT_EQ(m.bubble->BubbleIndex, m.slot);
        const auto n = rows().NeighborsOf(*m.bubble);
        // Records carry a row index even when they leave the field: the 8 is in the top row, row
        // 2, yet its records 1 and 2 must say row 3.
        EXPECT_EQ(n[0].rowIndex, m.row);
        EXPECT_EQ(n[5].rowIndex, m.row);
        EXPECT_EQ(n[1].rowIndex, m.row + 1);
        EXPECT_EQ(n[2].rowIndex, m.row + 1);
        EXPECT_EQ(n[3].rowIndex, m.row - 1);
        EXPECT_EQ(n[4].rowIndex, m.row - 1);
    }
}

struct EmptyRowsCase {
    const char* name;
    std::vector<std::vector<std::string>> field;  // top row first
    std::vector<std::vector<std::string>> left;   // row 0 first
};

void PrintTo(const EmptyRowsCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoveEmptyRowsTest : public GameSceneFixture,
                            public ::testing::WithParamInterface<EmptyRowsCase> {};

TEST_P(RemoveEmptyRowsTest, RemovesTheEmptyRowsBelowTheLowestOccupiedRow) {
    StartGame();
    SetField(GetParam().field);
    // Rows are removed only from the bottom, so the top row must keep its height. Its index is
    // looked up again afterwards, because the count and the numbers change.
    const float topY = rows().GetRow(rows().Count() - 1).gameObject().position().y;
    rows().RemoveEmptyRows();
    Frames(1);
    EXPECT_EQ(Field(), GetParam().left);
    for (int i = 0; i < rows().Count(); ++i) {
        const Row& row = rows().GetRow(i);
        EXPECT_EQ(row.rowIndex, i);
        EXPECT_EQ(row.gameObject().name(), "Row_" + std::to_string(i));
        for (const auto& b : row.bubbles) {
            if (b) {
                EXPECT_EQ(b->RowIndex, i);
            }
        }
    }
    if (rows().Count() > 0) {
        EXPECT_FLOAT_EQ(rows().GetRow(rows().Count() - 1).gameObject().position().y, topY);
    }
    // Only the listed rows are left in the scene.
    int live = 0;
    for (Row* r : world().FindObjectsOfType<Row>()) {
        if (r->gameObject().parent() == &rows().gameObject()) ++live;
    }
    EXPECT_EQ(live, rows().Count());
}

// In EmptyTopStays the empty row 0 goes, the row of the 4 becomes row 0 and the empty row above it
// stays as row 1. AllEmpty has no occupied row to stop at, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Fields, RemoveEmptyRowsTest,
    ::testing::Values(
        EmptyRowsCase{"TwoEmptyBelow",
                      {{"8", ".", ".", ".", ".", ".", ".", "."}, kEmptyRow, kEmptyRow},
                      {{"8", ".", ".", ".", ".", ".", ".", "."}}},
        EmptyRowsCase{"AllEmpty", {kEmptyRow, kEmptyRow, kEmptyRow}, {}},
        EmptyRowsCase{"EmptyTopStays",
                      {kEmptyRow, {".", "4", ".", ".", ".", ".", ".", "."}, kEmptyRow},
                      {{".", "4", ".", ".", ".", ".", ".", "."}, kEmptyRow}},
        EmptyRowsCase{"NothingToRemove",
                      {kEmptyRow, {"2", ".", ".", ".", ".", ".", ".", "."}},
                      {{"2", ".", ".", ".", ".", ".", ".", "."}, kEmptyRow}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowsTest, AFreeSlotBetweenTwoBubblesIsListedOnceAndNamesBothBubbles) {
    SetField({{".", ".", ".", ".", ".", ".", ".", "16"}, {"2", ".", "4", ".", ".", ".", ".", "."}});
    int listed = 0;
    // Slot 1 is to the right of the 2 and to the left of the 4, so a plain walk over the records
    // of both bubbles would meet it twice.
    for (const Neighbor& n : rows().GetAvailableNeighbors()) {
        EXPECT_TRUE(n.isAvailable);
        EXPECT_FALSE(n.outOfArea);
        if (n.rowIndex == 0 && n.bubbleIndex == 1) ++listed;
    }
    EXPECT_EQ(listed, 1);
    // The vectors are compared in order, so the bubble on the left must come first.
    EXPECT_EQ(rows().GetEmptyNeighborBubbles(0, 1), (std::vector<Bubble*>{At(0, 0), At(0, 2)}));
    // Slot 7 is empty in row 0, so the right blocker is row 1's.
    EXPECT_EQ(rows().GetBlockerBubble(true), At(1, 7));
    EXPECT_EQ(rows().GetBlockerBubble(false), At(0, 0));
}

}  // namespace
}  // namespace twofold::testing
