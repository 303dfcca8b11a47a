// The seeded random source: the ends of its ranges, the unit circle, and repeatability.
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"

namespace {

using engine::Random;

// Draws long runs of values from the seeded generator and checks their bounds and their spread.
// Each test seeds generators of its own, so no state passes between tests and a failing run can be
// repeated.
TEST(Random, IntegerRangesExcludeTheirUpperEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(2, 8);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    // All of 2 to 7 must turn up; 2000 draws make a missing one next to impossible.
    EXPECT_EQ(seen.size(), 6u);
    // An empty range gives back its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(-60, -59), -60);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random random(3);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = random.Range(-2.0f, 2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 2.0f);
    }
    // About 100 of the 100000 draws should fall below 0.001.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, PointsFallInsideTheUnitCircleAndFillIt) {
    Random random(11);
    int outer = 0;
    for (int i = 0; i < 5000; ++i) {
        const engine::Vec2 p = random.InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f);
        if (p.SqrLength() > 0.25f) ++outer;
    }
    // Uniform over the area: three quarters lie outside the half radius.
    EXPECT_NEAR(outer / 5000.0, 0.75, 0.03);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // Single draws may coincide under different seeds, so one difference in 100 is enough.
        differs = differs || va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
