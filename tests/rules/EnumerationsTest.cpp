// Checks the stored and compared values of the four enumerations.
#include "rules/BubblePosition.h"
#include "rules/BubbleTypes.h"
#include "rules/RateUsStatus.h"
#include "rules/RewardType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace twofold {
namespace {

// Pins the enumerations at two levels. The assertions fix the underlying type at compile time, so
// a change of type stops the build, while the test compares the number behind each listed member
// at run time. A new member is covered only once it has its own row in the table.
static_assert(std::is_same_v<std::underlying_type_t<BubbleTypes>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<BubblePosition>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<RewardType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<RateUsStatus>, std::int32_t>);

template <typename Enum>
std::int32_t ValueOf(Enum member) {
    // The cast cannot lose a value, because the assertions above fix the underlying type as
    // int32_t.
    return static_cast<std::int32_t>(member);
}

TEST(Enumerations, MemberValues) {
    struct Case {
        const char* name;
        std::int32_t actual;
        std::int32_t expected;
    };
    // Within each enumeration the numbers run from 0 without a gap, in the order of the rows.
    // Inserting or reordering members shifts later values and shows up as named mismatches.
    const Case cases[] = {
        {"BubbleTypes::BUBBLE", ValueOf(BubbleTypes::BUBBLE), 0},
        {"BubbleTypes::FIREBALL", ValueOf(BubbleTypes::FIREBALL), 1},
        {"BubbleTypes::EMPTY", ValueOf(BubbleTypes::EMPTY), 2},
        {"BubbleTypes::ROCK", ValueOf(BubbleTypes::ROCK), 3},
        {"BubbleTypes::ELECTRIC", ValueOf(BubbleTypes::ELECTRIC), 4},
        {"BubbleTypes::MAGNET", ValueOf(BubbleTypes::MAGNET), 5},
        {"BubblePosition::BASKET", ValueOf(BubblePosition::BASKET), 0},
        {"BubblePosition::SHOOTER", ValueOf(BubblePosition::SHOOTER), 1},
        {"BubblePosition::ROW", ValueOf(BubblePosition::ROW), 2},
        {"BubblePosition::FALL", ValueOf(BubblePosition::FALL), 3},
        {"RewardType::CHANGE_BUBBLE", ValueOf(RewardType::CHANGE_BUBBLE), 0},
        {"RewardType::TIME_PAUSE", ValueOf(RewardType::TIME_PAUSE), 1},
        {"RewardType::BACK_TO_LAST_SHOOT", ValueOf(RewardType::BACK_TO_LAST_SHOOT), 2},
        {"RewardType::FIREBALL", ValueOf(RewardType::FIREBALL), 3},
        {"RateUsStatus::COMPLETE", ValueOf(RateUsStatus::COMPLETE), 0},
        {"RateUsStatus::NO_THANKS", ValueOf(RateUsStatus::NO_THANKS), 1},
        {"RateUsStatus::REMIND_ME_LATER", ValueOf(RateUsStatus::REMIND_ME_LATER), 2},
    };
    for (const Case& c : cases) {
        // The failure is not fatal, so swapping two members reports both of them.
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace twofold
