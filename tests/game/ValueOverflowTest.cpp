// Values and points past the int range: merges of big numbers, a magnet full of them and the
// score keeper's sums stop at the largest int instead of wrapping round.
#include <limits>

#include "game/GameSceneFixture.h"

namespace twofold::testing {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

BubbleToken Number(int value) {
    return BubbleToken{false, BubbleTypes::BUBBLE, value};
}
BubbleToken Free() {
    return BubbleToken{true, BubbleTypes::BUBBLE, std::nullopt};
}

struct OverflowCase {
    // The tokens go into slots 1 and up, so six at most fit before the rock in slot 7 would be
    // overwritten.
    const char* name;
    // Row 0 from slot 1, between rocks; four rows of rocks stand above it.
    std::vector<BubbleToken> bottom;
    int launcher;
    int shotSlot;
    int resultSlot;
    // Text expected in the result slot once the turn has settled; "." stands for a slot with no
    // bubble.
    const char* result;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueOverflow : public GameSceneFixture,
                      public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(ValueOverflow, TheTurnKeepsTheLargestIntAndScoresIt) {
    const OverflowCase& c = GetParam();
    StartGame();
    const BubbleToken rock{false, BubbleTypes::ROCK, 0};
    std::vector<std::vector<BubbleToken>> field(4, std::vector<BubbleToken>(8, rock));
    std::vector<BubbleToken> bottom(8, Free());
    bottom.front() = bottom.back() = rock;
    // Slot 0 keeps its rock, hence the shift by one: the first token of a case lands in slot 1,
    // where the shot also goes.
    for (size_t i = 0; i < c.bottom.size(); ++i)
        bottom[i + 1] = c.bottom[i];
    // Rows are listed top first, so the row pushed last becomes row 0, the one the shot and the
    // checks below address.
    field.push_back(bottom);
    FieldEditor editor(world());
    editor.SetField(field);
    editor.SetLauncher(Number(c.launcher));
    Frames(1);
    ShootSlot(0, c.shotSlot);
    ASSERT_TRUE(Settle());
    // A null result is an expected outcome here, not an error: the magnet case ends with its slot
    // empty and must compare equal to ".".
    Bubble* result = At(0, c.resultSlot);
    EXPECT_EQ(result ? BubbleTokenText(*result) : ".", c.result);
    EXPECT_EQ(scores().levelScore, kMax);
}

// Each case passes the limit by a little. Two of 2^30 double to 2^31, one more than the largest
// int; three of 2^29 quadruple to the same 2^31; the magnet holds the largest int already and
// takes in a 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueOverflow,
    ::testing::Values(
        OverflowCase{"TwoOf2To30", {Free(), Number(1 << 30)}, 1 << 30, 1, 2, "2147483647"},
        OverflowCase{"ThreeOf2To29",
                     {Free(), Number(1 << 29), Number(1 << 29)},
                     1 << 29,
                     1,
                     3,
                     "2147483647"},
        OverflowCase{"AMagnetOfTheLargestInt",
                     {Free(), BubbleToken{false, BubbleTypes::MAGNET, kMax}},
                     2,
                     1,
                     2,
                     "."}),
    [](const auto& info) { return std::string(info.param.name); });

class ScoreOverflow : public GameSceneFixture {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(ScoreOverflow, PointsAndTheirMultiplierStopAtTheLargestInt) {
    scores().SetBubblePoints(1 << 30, 1);
    // The product is far past the int range, and the two second arguments, 1 and the largest int,
    // add up to one too many as well.
    scores().SetBubblePoints(1 << 30, kMax);
    EXPECT_EQ(scores().bubblePoints, kMax);
    EXPECT_EQ(scores().totalMergedBubble, kMax);
    scores().SetPoints(3);
    EXPECT_EQ(scores().levelScore, kMax);
    // The score is already at the limit, so adding to it must leave it there.
    scores().SetSingleBubblePoint(2);
    EXPECT_EQ(scores().levelScore, kMax);
    EXPECT_EQ(scores().totalMergedBubble, kMax);
}

}  // namespace
}  // namespace twofold::testing
