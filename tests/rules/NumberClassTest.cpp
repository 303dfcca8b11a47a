// Which look a number wears: one per power of two up to 2^24, the last shared beyond it.
#include "rules/NumberClass.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace twofold {
namespace {

TEST(NumberClass, NumbersMapToTheirLooks) {
    const std::array<std::pair<int, int>, 11> cases{{{0, 0},
                                                     {2, 0},
                                                     {3, 0},
                                                     {4, 1},
                                                     {64, 5},
                                                     {4096, 11},
                                                     {8192, 12},
                                                     {1 << 24, 23},
                                                     {1 << 25, 23},
                                                     {1 << 30, 23},
                                                     {0x7fffffff, 23}}};
    for (const auto& [value, numberClass] : cases)
        EXPECT_EQ(NumberClass(value), numberClass) << value;
}

}  // namespace
}  // namespace twofold
