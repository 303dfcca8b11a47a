// Checks the game, bubble and scene constants against the values play relies on.
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"
#include "rules/SceneIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace twofold {
namespace {

// Compares the rules constants with literal copies, so a changed constant fails here until the
// expected value is changed too. Most checks read the constant inside the test body. The bubble
// defaults are different: they can be overwritten at run time, so namespace-scope copies are taken
// before main runs, and the last test looks at those copies alone. That keeps its result
// independent of the order in which tests run.
TEST(GameConstants, Numbers) {
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    const Case cases[] = {
        {"BUBBLE_COUNT_IN_A_ROW", GameConstants::BUBBLE_COUNT_IN_A_ROW, 8},
        {"START_ROW_COUNT_IN_AREA", GameConstants::START_ROW_COUNT_IN_AREA, 4},
        {"MIN_ROW_COUNT_IN_AREA", GameConstants::MIN_ROW_COUNT_IN_AREA, 5},
        {"MAX_ROW_COUNT_IN_AREA", GameConstants::MAX_ROW_COUNT_IN_AREA, 8},
        {"MIN_BIG_NUMBER_EFFECT_VALUE", GameConstants::MIN_BIG_NUMBER_EFFECT_VALUE, 1024},
        {"BUBBLE_BIGGEST_NUMBER", GameConstants::BUBBLE_BIGGEST_NUMBER, 4096},
        {"BONUS_TIME_PUASE_DURATION", GameConstants::BONUS_TIME_PUASE_DURATION, 30},
        {"REWARDED_BONUS_BUBBLE", GameConstants::REWARDED_BONUS_BUBBLE, 2},
        {"COMPLETE_LEVEL_FOR_BONUS_WHEEL", GameConstants::COMPLETE_LEVEL_FOR_BONUS_WHEEL, 16},
    };
    for (const Case& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so one run reports each wrong constant by
        // name.
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }

    // The row pitch is sqrt(3)/2 to three places, not sqrt(3)/4.
    EXPECT_FLOAT_EQ(GameConstants::SQRT_3_DIVIDE_4, 0.866f);
    EXPECT_FLOAT_EQ(GameConstants::BONUS_BUTTON_CHANGE_BUBBLE_HIDE_TIME, 5.0f);
    EXPECT_FLOAT_EQ(GameConstants::BONUS_BUTTON_FIREBALL_HIDE_TIME, 5.0f);
    EXPECT_FLOAT_EQ(GameConstants::BONUS_BUTTON_TIME_RELOAD_HIDE_TIME, 5.0f);
    // 0.1 has no exact binary form; EXPECT_FLOAT_EQ accepts a difference of up to four units in
    // the last place.
    EXPECT_FLOAT_EQ(GameConstants::MERGED_BUBBLE_DESTROY_DURATION, 0.1f);
}

TEST(GameConstants, Lists) {
    // Both orders visit columns 0 to 7 once, from the middle outwards. They mirror each other: an
    // entry here plus its counterpart in the other list makes 7, as in 3 + 4 and 2 + 5.
    EXPECT_EQ(GameConstants::BUBBLE_CREATE_ORDER_RIGHT_LEANING,
              (std::array<int, 8>{3, 4, 2, 5, 1, 6, 0, 7}));
    EXPECT_EQ(GameConstants::BUBBLE_CREATE_ORDER_LEFT_LEANING,
              (std::array<int, 8>{4, 3, 5, 2, 6, 1, 7, 0}));
    // The first point is 1000; the other twenty run from 5000 to 100000 in steps of 5000.
    EXPECT_EQ(GameConstants::RATE_US_SHOW_POINTS,
              (std::array<int, 21>{1000,  5000,  10000, 15000, 20000, 25000, 30000,
                                   35000, 40000, 45000, 50000, 55000, 60000, 65000,
                                   70000, 75000, 80000, 85000, 90000, 95000, 100000}));
}

TEST(SceneIndex, ScenesAndAspectRatios) {
    EXPECT_EQ(SceneIndex::SPLASH, 0);
    EXPECT_EQ(SceneIndex::MENU, 1);
    EXPECT_EQ(SceneIndex::GAME, (std::array<int, 4>{2, 3, 4, 5}));
    // Each ratio is the float nearest to 9/16, 1/2, 18/37 and 9/19.
    const std::array<float, 4> nearest = {
        static_cast<float>(9.0 / 16.0), static_cast<float>(1.0 / 2.0),
        static_cast<float>(18.0 / 37.0), static_cast<float>(9.0 / 19.0)};
    // Array equality compares floats exactly, with no tolerance, so the expected quotients are
    // computed in double and rounded to float once.
    EXPECT_EQ(SceneIndex::ASPECT_RATIOS, nearest);
    EXPECT_EQ(SceneIndex::ASPECT_RATIOS,
              (std::array<float, 4>{0.5625f, 0.5f, 0.4864865f, 0.47368422f}));
}

// Read during static initialisation, before any test can have built a bubble factory,
// which overwrites these.
const float kInitialDiameter = BubbleConstants::BUBBLE_DIAMETER;
// This is a copy, not a reference, so later writes to the list do not reach it.
const std::vector<float> kInitialPossibilities = BubbleConstants::POSSIBILITY_LIST;
const std::array<int, 5> kInitialIndices = {
    BubbleConstants::BUBBLE_BIGGEST_NUMBER_INDEX, BubbleConstants::BUBBLE_EMPTY_INDEX,
    BubbleConstants::BUBBLE_ROCK_INDEX, BubbleConstants::BUBBLE_ELECTRIC_INDEX,
    BubbleConstants::BUBBLE_MAGNET_INDEX};

TEST(BubbleConstants, DefaultsBeforeTheFactoryRuns) {
    EXPECT_EQ(kInitialDiameter, 0.0f);
    EXPECT_TRUE(kInitialPossibilities.empty());
    // The biggest-number index starts at 0; a special index of -1 matches no template.
    EXPECT_EQ(kInitialIndices, (std::array<int, 5>{0, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace twofold
