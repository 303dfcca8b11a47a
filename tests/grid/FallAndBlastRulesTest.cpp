// The falls, the fireball's and the electric bubble's blasts, and the rows coming and going.
#include <gtest/gtest.h>

#include "FieldTestKit.h"
#include "grid/FieldRules.h"

namespace twofold {
namespace {

using Texts = std::vector<std::string>;

// The last line of the text is row 0, so the 2 is in the top row, row 2. The 4 hangs from it. The
// 16 at 0,3 and the 8 at 1,4 touch each other, but neither has a path to the top, so both fall.
TEST(FallRules, WhatNoPathJoinsToTheTopRowFallsInRowAndSlotOrder) {
    const FieldOutcome out =
        Falls(test::FieldOf("2 . . . . . . .\n"
                            "4 . . . 8 . . .\n"
                            ". . . 16 . . . 32\n"));
    EXPECT_EQ(test::EventTexts(out.events), (Texts{"Fell 0,3 16", "Fell 0,7 32", "Fell 1,4 8"}));
    EXPECT_EQ(PrintField(out.field),
              "2 . . . . . . .\n"
              "4 . . . . . . .\n"
              ". . . . . . . .\n");
    // With one row only, that row is the top row, and its bubbles need no neighbour to stay up.
    EXPECT_TRUE(Falls(test::FieldOf(". 2 . . 4 . . .\n")).events.empty());
    // A top row with nothing in it holds nothing up.
    EXPECT_EQ(Falls(test::FieldOf(". . . . . . . .\n2 . . . . . . .\n")).events.size(), 1u);
}

// The target R:3 is scored although it is a rock, while the empty bubble beside it explodes
// without points. After the target come its neighbours, the right one first and the left one last.
// The 2 at 1,7 is out of reach and gives no event.
TEST(BlastRules, AFireballScoresItsTargetAndOnlyTheNumbersAroundIt) {
    const FieldOutcome out = FireballBlast(test::FieldOf(". . . . . . . 2\n"
                                                         "E R:3 4 . . . . .\n"),
                                           {0, 1});
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Exploded 0,1 R:3 scored",
                                                "Exploded 0,2 4 scored",
                                                "Exploded 0,0 E:0",
                                            }));
}

// The blast runs the falls itself, so its events list the explosions first and the fall after
// them. The 8 at 0,1 does not touch the target at 1,0 and is lost only through the magnet.
TEST(BlastRules, AnElectricBubbleScoresNothingItselfAndDropsWhatItCutsOff) {
    const FieldOutcome out = ElectricBlast(test::FieldOf(". 2 . . . . . .\n"
                                                         "Z:0 M . . . . . .\n"
                                                         ". 8 . . . . . .\n"),
                                           {1, 0});
    // The magnet held the 8 up; the 2 on top, beside the magnet only, stays.
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Exploded 1,0 Z:0",
                                                "Exploded 1,1 M:0",
                                                "Fell 0,1 8",
                                            }));
    // Row 2 keeps its number because the blast leaves emptied rows in place; taking them away is a
    // separate rule.
    EXPECT_TRUE(out.field.Holds({2, 1}));
}

// Rows 0 and 1 go, and the 2 in row 2 stops the removal. The empty row above it therefore stays,
// which leaves two rows.
TEST(RowRules, EmptyRowsGoFromTheBottomOnly) {
    const FieldOutcome out =
        RemoveEmptyRows(test::FieldOf(". . . . . . . .\n"
                                      "2 . . . . . . .\n"
                                      ". . . . . . . .\n"
                                      ". . . . . . . .\n"));
    EXPECT_EQ(test::EventTexts(out.events), (Texts{"RowsRemoved 2"}));
    EXPECT_EQ(out.field.Count(), 2);
    // When nothing is removed there is no event at all, rather than one with a count of 0.
    EXPECT_TRUE(RemoveEmptyRows(test::FieldOf("2 . . . . . . .\n")).events.empty());
}

// The four drawn cells go to the slots nearest the middle, closest first, so the order depends on
// the row's leaning. In a left-leaning row slot 4 is a quarter of a diameter from the middle and
// slot 3 three quarters, giving 4, 3, 5, 2; a right-leaning row mirrors this to 3, 4, 2, 5.
TEST(RowRules, NewRowsComeInAtTheTopFromTheMiddleOut) {
    const std::vector<Cell> drawn(4, Cell{BubbleTypes::BUBBLE, 2});
    const FieldOutcome onTop = AddTopRow(test::FieldOf("2 . . . . . . .\n"), drawn, 1.0f, 8.0f);
    EXPECT_EQ(test::EventTexts(onTop.events), (Texts{"RowAdded 1 [1,4 1,3 1,5 1,2]"}));
    // The single row of the text form lies at y 4, and the new one goes a row height of 1 above
    // it.
    EXPECT_FLOAT_EQ(onTop.field.rows[1].y, 5.0f);
    const FieldOutcome alone = AddTopRow(Field{}, drawn, 1.0f, 8.0f);
    EXPECT_EQ(test::EventTexts(alone.events), (Texts{"RowAdded 0 [0,3 0,4 0,2 0,5]"}));
    EXPECT_TRUE(alone.field.rows[0].rightLeaning);
    EXPECT_TRUE(NeedsNewRow(alone.field));
}

}  // namespace
}  // namespace twofold
