// Where a dotted line's dots fall: along the path, across bends, wrapped offsets.
#include "platform/LineDots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::PlaceLineDots;
using engine::Vec2;

TEST(LineDots, DotsFallEverySpacingAlongThePath) {
    const std::vector<Vec2> bent{{0, 0}, {0, 0}, {0, 2.5f}, {3, 2.5f}};
    struct Case {
        float firstAt;
        std::vector<Vec2> dots;
    };
    const Case cases[] = {
        {0.5f, {{0, 0.5f}, {0, 1.5f}, {0, 2.5f}, {1, 2.5f}, {2, 2.5f}, {3, 2.5f}}},
        // Only the place within a spacing matters: before the start or far on, the same.
        {-1.5f, {{0, 0.5f}, {0, 1.5f}, {0, 2.5f}, {1, 2.5f}, {2, 2.5f}, {3, 2.5f}}},
        {7.0f, {{0, 0}, {0, 1}, {0, 2}, {0.5f, 2.5f}, {1.5f, 2.5f}, {2.5f, 2.5f}}},
    };
    std::vector<Vec2> out(9, Vec2{7, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAt);
        PlaceLineDots(bent, 1.0f, c.firstAt, out);
        ASSERT_EQ(out.size(), c.dots.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.dots[i].x, 1e-5f) << i;
            EXPECT_NEAR(out[i].y, c.dots[i].y, 1e-5f) << i;
        }
    }
}

TEST(LineDots, NoDotsWithoutALengthOrASpacing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec2> line{{0, 0}, {4, 0}};
    const std::vector<Vec2> point{{1, 1}, {1, 1}};
    std::vector<Vec2> out;
    for (float spacing : {0.0f, -1.0f, nan}) {
        out.assign(3, Vec2{});
        PlaceLineDots(line, spacing, 0.0f, out);
        EXPECT_TRUE(out.empty()) << spacing;
    }
    out.assign(3, Vec2{});
    PlaceLineDots(line, 1.0f, nan, out);
    EXPECT_TRUE(out.empty());
    PlaceLineDots(point, 1.0f, 0.0f, out);
    EXPECT_TRUE(out.empty());
    // A spacing far too fine for the line is spread to the most dots a line takes.
    PlaceLineDots(line, 1e-6f, 0.0f, out);
    EXPECT_LE(out.size(), static_cast<size_t>(engine::kMaxLineDots));
    EXPECT_GT(out.size(), static_cast<size_t>(engine::kMaxLineDots) - 2);
}

}  // namespace
