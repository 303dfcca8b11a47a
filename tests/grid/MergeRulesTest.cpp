// The merge search, the result's slot, the value and the chain, on small fields.
#include <gtest/gtest.h>

#include <climits>

#include "FieldTestKit.h"
#include "grid/FieldRules.h"

namespace twofold {
namespace {

using Texts = std::vector<std::string>;

TEST(MergeRules, ResultSlotIsTheFarthestMemberAndTheFirstFoundOfEqualOnes) {
    struct Case {
        const char* row;
        Slot start;
        const char* merged;
    };
    for (const Case& c : {
             // Three in a line from one end: the far end, four times the value.
             Case{"4 4 4 . . . . .", {0, 0}, "Merged 0,2 16 [0,0 0,1 0,2]"},
             // Two at the same distance: the one the search meets first (to the right).
             Case{". . 4 4 4 . . .", {0, 3}, "Merged 0,4 16 [0,3 0,4 0,2]"},
             // Kinds are not looked at: a rock of the same value joins.
             Case{"2 R:2 . . . . . .", {0, 0}, "Merged 0,1 4 [0,0 0,1]"},
             // Past the largest template the doubling goes on.
             Case{"4096 4096 . . . . . .", {0, 0}, "Merged 0,1 8192 [0,0 0,1]"},
         }) {
        const auto step = MergeStep(test::FieldOf(std::string(c.row) + "\n"), c.start);
        ASSERT_TRUE(step.has_value()) << c.row;
        EXPECT_EQ(test::EventText(step->events.front()), c.merged) << c.row;
    }
    EXPECT_FALSE(MergeStep(test::FieldOf("4 8 4 . . . . .\n"), {0, 0}).has_value());
}

TEST(MergeRules, TheValueStopsAtTheIntRange) {
    Field field = test::FieldOf(". . . . . . . .\n");
    for (int s = 0; s < 3; ++s)
        field.Set({0, s}, {BubbleTypes::BUBBLE, 1 << 30});
    const auto step = MergeStep(field, {0, 0});
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->field.At({0, 2}).value, INT_MAX);
}

TEST(MergeRules, AChainGoesOnFromEachResultAndCountsItsSteps) {
    const FieldOutcome out = test::ChainOf(test::FieldOf("4 4 8 . . . . .\n"), {0, 0});
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Merged 0,1 8 [0,0 0,1]",
                                                "Points 0,1 8 x2",
                                                "Merged 0,2 16 [0,1 0,2]",
                                                "Points 0,2 16 x2",
                                                "Banked 2",
                                            }));
    EXPECT_EQ(PrintField(out.field), ". . 16 . . . . .\n");
}

TEST(MergeRules, AResultCutOffByItsStepsFallsEndsTheChain) {
    // The 2 on top holds the first 4 only; the 8 made beside it hangs on nothing.
    const FieldOutcome out = test::ChainOf(test::FieldOf("2 . . . . . . .\n"
                                                         "4 4 8 . . . . .\n"),
                                           {0, 0});
    EXPECT_EQ(test::EventTexts(out.events), (Texts{
                                                "Merged 0,1 8 [0,0 0,1]",
                                                "Points 0,1 8 x2",
                                                "Fell 0,1 8",
                                                "Fell 0,2 8",
                                                "Banked 1",
                                            }));
}

TEST(MergeRules, ANumberWithNoEqualNeighbourBanksNothing) {
    const FieldOutcome out = test::ChainOf(test::FieldOf("2 4 . . . . . .\n"), {0, 0});
    EXPECT_EQ(test::EventTexts(out.events), (Texts{"Banked 0"}));
}

}  // namespace
}  // namespace twofold
