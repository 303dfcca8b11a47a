// The bubble factory on the game scene: the chances of its draw, the candidate threshold, which
// levels and positions give special bubbles, the order new rows are filled in, and bubbles made
// from a value.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "merge/BubbleLabel.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "rules/BubbleConstants.h"
#include "scenes/Art.h"

namespace twofold::testing {
namespace {

// Replaces the factory's possibilities for one experiment and puts the scene's back after.
class PossibilityOverride {
public:
    // The member is initialised before the body runs, so it holds the list as it was before the
    // replacement.
    explicit PossibilityOverride(std::vector<float> list)
        : saved_(BubbleConstants::POSSIBILITY_LIST) {
        BubbleConstants::POSSIBILITY_LIST = std::move(list);
    }
    // Runs on every way out of the test's scope, including the early return of a failed ASSERT, so
    // the static list does not leak into the next test.
    ~PossibilityOverride() { BubbleConstants::POSSIBILITY_LIST = saved_; }
    // A copy would restore the list when it died, ending the experiment while the first object was
    // still in scope.
    PossibilityOverride(const PossibilityOverride&) = delete;
    PossibilityOverride& operator=(const PossibilityOverride&) = delete;

private:
    std::vector<float> saved_;
};

class BubbleFactoryTest : public GameSceneFixture {
protected:
    // One draw for the basket: the bubble's type and value, the bubble itself removed again.
    std::pair<BubbleTypes, int> DrawForBasket() {
        bubbles().CreateBasketBubble();
        Bubble* b = basket().bubbleInBasket.get();
        // Type and value are copied out first, because the bubble is destroyed on the next line
        // and the pointer must not be read after that.
        const std::pair<BubbleTypes, int> drawn{b->type, b->value};
        world().DestroyImmediate(&b->gameObject());
        // A frame now and then lets the world sweep away what was destroyed.
        if (++draws_ % 16 == 0) Frames(1);
        return drawn;
    }
    BubbleTypes DrawForLauncher() {
        bubbles().CreateShooterFirstBubble();
        Bubble* b = shooter().loader->shooterBubble.get();
        const BubbleTypes type = b->type;
        world().DestroyImmediate(&b->gameObject());
        return type;
    }
    // The slots of a row in the order their bubbles were made (the order they joined the row).
    static std::vector<int> FillOrder(const Row& row) {
        std::vector<int> out;
        for (const engine::GameObject* child : row.gameObject().children()) {
            // Each child of the row must carry a Bubble, as the result is used without a null
            // check.
            out.push_back(child->GetComponent<Bubble>()->BubbleIndex);
        }
        return out;
    }

    // Counts over all calls in a test, so 8000 draws run 500 frames.
    int draws_ = 0;
};

TEST_F(BubbleFactoryTest,
       EligibleTemplatesOfPossibility1And1AndAHalfComeUpFiveTwelfthsFiveTwelfthsAndASixth) {
    StartGame(1080, 1920, 7);
    // A template is a candidate when its possibility is at least the number drawn, and the
    // candidates then share the chance equally. Half the draws are at most 0.5 and have three
    // candidates, the other half have two. A 2 therefore comes up 1/2 * 1/3 + 1/2 * 1/2 = 5/12 of
    // the time, and an 8 only 1/2 * 1/3 = 1/6.
    std::vector<float> list(BubbleConstants::POSSIBILITY_LIST.size(), 0.0f);
    list[0] = 1.0f;  // 2
    list[1] = 1.0f;  // 4
    list[2] = 0.5f;  // 8
    const PossibilityOverride override(list);
    constexpr int kDraws = 8000;
    int twos = 0, fours = 0, eights = 0;
    for (int i = 0; i < kDraws; ++i) {
        const auto [type, value] = DrawForBasket();
        ASSERT_EQ(type, BubbleTypes::BUBBLE);
        twos += value == 2;
        fours += value == 4;
        eights += value == 8;
    }
    // No template left at possibility 0 may come up.
    EXPECT_EQ(twos + fours + eights, kDraws);
    // A draw weighted by possibility would give 0.4, 0.4 and 0.2; a uniform one a third each.
    EXPECT_NEAR(twos / double(kDraws), 5.0 / 12.0, 0.012);
    // The tolerance has to stay below 0.0167, the distance from 5/12 to the 0.4 of a weighted
    // draw, or the test could not tell the two apart.
    EXPECT_NEAR(fours / double(kDraws), 5.0 / 12.0, 0.012);
    EXPECT_NEAR(eights / double(kDraws), 1.0 / 6.0, 0.012);
}

TEST_F(BubbleFactoryTest, ADrawExactlyAtATemplatesPossibilityMakesItACandidate) {
    StartGame();
    // Seeding with the same number before both draws makes the second repeat the first, so the
    // number it will use is known in advance.
    world().random().Seed(11);
    DrawForBasket();
    const float r = bubbles().random;
    // At 0 the templates with possibility 0 would be candidates too, and there would be no smaller
    // possibility to test against.
    ASSERT_GT(r, 0.0f);
    std::vector<float> list(BubbleConstants::POSSIBILITY_LIST.size(), 0.0f);
    list[0] = 1.0f;
    list[1] = r;
    // The nearest float below the draw: index 1 sits exactly on the threshold and index 2 misses
    // it by the least possible step.
    list[2] = std::nextafter(r, 0.0f);
    const PossibilityOverride override(list);
    world().random().Seed(11);
    DrawForBasket();
    // Exact equality is meant here. If the replay gave another number, the list checked next would
    // say nothing about the threshold.
    ASSERT_EQ(bubbles().random, r);
    EXPECT_EQ(bubbles().bubbleNumberIndexList, (std::vector<int>{0, 1}));
}

struct LevelCase {
    int level;
    std::set<BubbleTypes> rowTypes;
    std::set<BubbleTypes> basketTypes;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class SpecialBubblesTest : public BubbleFactoryTest,
                           public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SpecialBubblesTest, SpecialsComeOnlyAtTheirLevelsAndPositionsAndNeverToTheLauncher) {
    // The level is set before the game starts, and the assertion below confirms that the scene
    // took it up.
    SetPlayerLevel(GetParam().level);
    StartGame(1080, 1920, 3);
    ASSERT_EQ(scores().GetCurrentLevel(), GetParam().level);
    std::set<BubbleTypes> rowTypes, basketTypes, launcherTypes;
    for (int i = 0; i < 40; ++i) {
        // Clears the rows of the round before, so each round looks at a fresh set of start rows.
        SetField({});
        bubbles().CreateStartRows();
        for (int r = 0; r < rows().Count(); ++r) {
            for (const Bubble* b : rows().GetRowBubbles(r))
                rowTypes.insert(b->type);
        }
    }
    // The sets are compared for equality, so a type that never turns up fails the test just as a
    // forbidden one does. The number of draws has to be large enough for the rarest expected type
    // to appear.
    for (int i = 0; i < 1500; ++i)
        basketTypes.insert(DrawForBasket().first);
    for (int i = 0; i < 100; ++i)
        launcherTypes.insert(DrawForLauncher());
    EXPECT_EQ(rowTypes, GetParam().rowTypes);
    EXPECT_EQ(basketTypes, GetParam().basketTypes);
    EXPECT_EQ(launcherTypes, std::set<BubbleTypes>{BubbleTypes::BUBBLE});
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SpecialBubblesTest,
    ::testing::Values(LevelCase{0, {BubbleTypes::BUBBLE}, {BubbleTypes::BUBBLE}},
                      LevelCase{5,
                                {BubbleTypes::BUBBLE, BubbleTypes::EMPTY, BubbleTypes::ROCK,
                                 BubbleTypes::MAGNET},
                                {BubbleTypes::BUBBLE, BubbleTypes::ELECTRIC}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct OrderCase {
    int level;
    std::vector<int> rightLeaning;
    std::vector<int> leftLeaning;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class RowFillOrderTest : public BubbleFactoryTest,
                         public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RowFillOrderTest, NewRowsAreFilledFromTheMiddleOutwards) {
    SetPlayerLevel(GetParam().level);
    StartGame();
    EXPECT_EQ(FillOrder(rows().GetRow(0)), GetParam().rightLeaning);
    EXPECT_EQ(FillOrder(rows().GetRow(1)), GetParam().leftLeaning);
    // A new top row above the left-leaning row 3 leans right.
    ASSERT_TRUE(shooter().turn().StartRow());
    bubbles().AddNewRow();
    // Rows count from the bottom, so above the four start rows, 0 to 3, the new one has index 4.
    EXPECT_EQ(FillOrder(rows().GetRow(4)), GetParam().rightLeaning);
}

// The left-leaning order mirrors the right-leaning one, slot s becoming 7 - s: 3, 4, 2, 5 turns
// into 4, 3, 5, 2. Level 1 keeps the same start and adds the next slot on either side, so its rows
// hold six bubbles instead of four.
INSTANTIATE_TEST_SUITE_P(Levels, RowFillOrderTest,
                         ::testing::Values(OrderCase{0, {3, 4, 2, 5}, {4, 3, 5, 2}},
                                           OrderCase{1, {3, 4, 2, 5, 1, 6}, {4, 3, 5, 2, 6, 1}}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

struct ValueCase {
    int value;
    const char* label;
    // The exponent of the value less one, held at 11: 2048 is 2 to the 11th and gives 10, 4096
    // gives 11, and 8192 would give 12 but stays at 11.
    size_t templateIndex;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.value;
}

class BubbleFromValueTest : public BubbleFactoryTest,
                            public ::testing::WithParamInterface<ValueCase> {};

TEST_P(BubbleFromValueTest, CopiesTheTemplateOfTheValueOrRelabelsTheLargestOne) {
    StartGame();
    const ValueCase& c = GetParam();
    const Bubble& b = bubbles().CreateBubbleFromValue(c.value);
    EXPECT_EQ(b.type, BubbleTypes::BUBBLE);
    EXPECT_EQ(b.value, c.value);
    const engine::TextLabel& label =
        *b.gameObject().GetComponentInChildren<engine::TextLabel>(true);
    EXPECT_EQ(label.text, c.label);
    // Sized for its own text, so a long label stays inside the bubble.
    EXPECT_EQ(label.fontSize, BubbleLabelPoints(c.label));
    const engine::GameObject& source = *bubbles().templateBubbles[c.templateIndex];
    // The copy keeps its template's name, which shows where it came from even when the label has
    // been rewritten.
    EXPECT_EQ(b.gameObject().name(), source.name());
    // Each number wears its own look, also past the largest template.
    EXPECT_EQ(b.gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)->texture,
              art::NumberBubble(c.value));
}

// Labels switch to K between 2048 and 4096 and cut the remainder: 1 << 20 is 1048576 and reads
// 1048K. There is no larger unit, so 1 << 24 reads 16777K.
INSTANTIATE_TEST_SUITE_P(Values, BubbleFromValueTest,
                         ::testing::Values(ValueCase{2, "2", 0}, ValueCase{2048, "2048", 10},
                                           ValueCase{4096, "4K", 11}, ValueCase{8192, "8K", 11},
                                           ValueCase{65536, "65K", 11},
                                           ValueCase{1 << 20, "1048K", 11},
                                           ValueCase{1 << 24, "16777K", 11}),
                         [](const auto& info) { return std::to_string(info.param.value); });

}  // namespace
}  // namespace twofold::testing
