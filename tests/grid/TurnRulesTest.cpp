// Whole turns of a number shot: placing, magnets, empties, the chain with its falls, and the
// row check; and the events replayed give the field the rules return.
#include <gtest/gtest.h>

#include "FieldTestKit.h"
#include "grid/FieldRules.h"

namespace twofold {
namespace {

using Texts = std::vector<std::string>;
constexpr Cell kTwo{BubbleTypes::BUBBLE, 2};
constexpr Cell kFour{BubbleTypes::BUBBLE, 4};

// The shot and the 4 make an 8 at 0,3, which touches the 8 at 1,3 and makes a 16 there. That 16
// does not touch the one at 0,4, so the chain ends. Until the second merge the result at 0,3 links
// the 16, 32 and 64 to the top, which is why they fall only after it.
TEST(TurnRules, AShotThatMergesTwiceAndDropsThreeBubbles) {
    const Field before = test::FieldOf(
        ". . . 2 . . . .\n"
        ". . . 8 . . . .\n"
        ". . . 4 16 32 64 .\n");
    const FieldOutcome out = test::TurnOf(before, {0, 2}, kFour);
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Placed 0,2 4",
                                                "Merged 0,3 8 [0,2 0,3]",
                                                "Points 0,3 8 x2",
                                                "Merged 1,3 16 [0,3 1,3]",
                                                "Points 1,3 16 x2",
                                                "Fell 0,4 16",
                                                "Fell 0,5 32",
                                                "Fell 0,6 64",
                                                "Banked 2",
                                                "RowsRemoved 1",
                                            }));
    // Row 0 is empty after the falls and is removed, so the merged 16 moves from row 1 to row 0.
    EXPECT_EQ(PrintField(out.field),
              ". . . 2 . . . .\n"
              ". . . 16 . . . .\n");
    EXPECT_TRUE(NeedsNewRow(out.field));
}

TEST(TurnRules, MagnetsBesideTheShotTakeTheirNeighboursAndNoMergeFollows) {
    // The shot 2 lands between two magnets beside a 2 it would merge with; the magnet to its
    // right is met first and takes it.
    const FieldOutcome out = test::TurnOf(test::FieldOf(". . 8 . . . . .\n"
                                                        "2 M . M 4 . . .\n"),
                                          {0, 2}, kTwo);
    // The right magnet adds 4 and the shot's 2 to make 6. The left one no longer finds the shot
    // and takes the 8 above and the 2 beside it, making 10. Both absorb before either is paid, and
    // x3 counts the magnet with its two members. Nothing is left, so both rows go.
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Placed 0,2 2",
                                                "Absorbed 0,3 M:6 [0,4 0,2]",
                                                "Absorbed 0,1 M:10 [1,2 0,0]",
                                                "Points 0,3 M:6 x3",
                                                "Banked 1",
                                                "Points 0,1 M:10 x3",
                                                "Banked 1",
                                                "RowsRemoved 2",
                                            }));
    EXPECT_EQ(out.field.Count(), 0);
}

// The shot touches an empty on its left and a magnet on its right. The magnet takes it, and the
// empty is never filled; it still occupies row 0, so no row is removed.
TEST(TurnRules, AMagnetWinsOverEmpties) {
    const FieldOutcome out = test::TurnOf(test::FieldOf("E . M . . . . .\n"), {0, 1}, kTwo);
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Placed 0,1 2",
                                                "Absorbed 0,2 M:2 [0,1]",
                                                "Points 0,2 M:2 x2",
                                                "Banked 1",
                                            }));
    EXPECT_EQ(PrintField(out.field), "E:0 . . . . . . .\n");
}

// Filling spreads from one empty to the next, beyond those the shot touches. Four 2s then merge
// into 16, since each member after the first doubles the value, and the result goes to 0,0, the
// member farthest from the shot.
TEST(TurnRules, EmptiesTakeTheShotsNumberThenMergeWithIt) {
    const FieldOutcome out = test::TurnOf(test::FieldOf("E E E . . . . .\n"), {0, 3}, kTwo);
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Placed 0,3 2",
                                                "Filled 0,2 2",
                                                "Filled 0,1 2",
                                                "Filled 0,0 2",
                                                "Merged 0,0 16 [0,3 0,2 0,1 0,0]",
                                                "Points 0,0 16 x4",
                                                "Banked 1",
                                            }));
}

// The new row becomes row 0 and pushes the old one up to row 1, so the event already gives the new
// numbering. It lies one row height below the old row, at 4 - 1 = 3, and leans the other way.
TEST(TurnRules, AShotBelowRowZeroOpensANewRow) {
    const FieldOutcome out = PlaceShot(test::FieldOf("2 . . . . . . .\n"), {-1, 0}, kFour, 1.0f);
    EXPECT_EQ(test::EventTexts(out.events), (Texts{"Placed 0,0 4 opened"}));
    ASSERT_EQ(out.field.Count(), 2);
    EXPECT_FLOAT_EQ(out.field.rows[0].y, 3.0f);
    EXPECT_FALSE(out.field.rows[0].rightLeaning);
    EXPECT_EQ(out.field.At({1, 0}).value, 2);
}

// Each line is 16 characters long with its newline, so substr(16) drops exactly one row: nine rows
// are too many and eight are not.
TEST(TurnRules, TheFieldTooFullEndsTheGame) {
    std::string nine;
    for (int i = 0; i < 9; ++i)
        nine += "2 . . . . . . .\n";
    EXPECT_TRUE(IsOverfull(test::FieldOf(nine)));
    EXPECT_FALSE(IsOverfull(test::FieldOf(nine.substr(16))));
}

}  // namespace
}  // namespace twofold
