// Code-made images: ids, and the painting helpers' coverage and compositing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Texture.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Texture;
using engine::Vec2;

TEST(Texture, IdsAreUniqueAndPaintingChangesTheVersion) {
    Texture a(4, 4);
    Texture b(4, 4);
    const Texture copy(a);
    EXPECT_NE(a.id(), b.id());
    EXPECT_NE(a.id(), copy.id());
    const auto before = a.version();
    a.FillCircle({2, 2}, 1, Color::White());
    EXPECT_NE(a.version(), before);
    // A width of zero is raised to 1.
    EXPECT_EQ(Texture(0, -3).width(), 1);
}

TEST(Texture, CircleIsSolidInsideClearOutsideAndSoftAtTheEdge) {
    Texture t(64, 64);
    // Pixel centres lie at half coordinates, so this circle is centred on pixel (32, 32). Going
    // straight up, row 12 is 20 away, right on the rim, and row 11 is 21 away.
    t.FillCircle({32.5f, 32.5f}, 20, Color::Rgb(0xff8000));
    EXPECT_EQ(t.Pixel(32, 32), (Rgba8{255, 128, 0, 255}));
    EXPECT_EQ(t.Pixel(32, 13).a, 255);  // its centre is 19.5 from the middle
    EXPECT_EQ(t.Pixel(32, 11).a, 0);    // 21 away
    EXPECT_EQ(t.Pixel(2, 2).a, 0);
    // The rim runs through the centre of this pixel: about half covered.
    EXPECT_NEAR(t.Pixel(32, 12).a, 128, 1);
    EXPECT_EQ(t.Pixel(32, 12).r, 255);  // colour kept over transparent
}

TEST(Texture, GradientRunsFromFocusToRimAndSpotFades) {
    Texture t(101, 101);
    // The focus is the circle's own centre, so the shade depends on distance alone. Pixel (50, 2)
    // is 48 of 50 out, where an even fade from white leaves 255 * 2 / 50, about 10.
    t.FillCircleGradient({50.5f, 50.5f}, 50, Color::White(), Color::Black(), {50.5f, 50.5f});
    EXPECT_GT(t.Pixel(50, 50).r, 250);
    EXPECT_LT(t.Pixel(50, 2).r, 15);
    EXPECT_GT(t.Pixel(50, 25).r, t.Pixel(50, 10).r);

    Texture spot(40, 40);
    spot.SoftSpot({20, 20}, 10, Color::White());
    EXPECT_GT(spot.Pixel(19, 19).a, 240);
    EXPECT_GT(spot.Pixel(24, 19).a, spot.Pixel(27, 19).a);
    // This pixel's centre is 11.5 to the right of the spot's, beyond the radius of 10.
    EXPECT_EQ(spot.Pixel(31, 19).a, 0);
}

TEST(Texture, LayersCompositeOver) {
    Texture t(2, 1);
    t.Clear(Color::Rgb(0x0000ff));
    // Red at half opacity over opaque blue leaves half of each, 127.5, and the result stays
    // opaque. The rectangle has square corners and fills the picture, so no soft edge lowers the
    // coverage.
    t.FillRoundedRect({0, 0}, {2, 1}, 0, Color::Rgb(0xff0000, 0.5f));
    const Rgba8 p = t.Pixel(0, 0);
    EXPECT_EQ(p.a, 255);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.b, 128, 1);
}

TEST(Texture, PolygonCoversItsInsideWithPartialEdges) {
    Texture t(40, 40);
    // The left edge at 10.5 cuts pixel 10 in half, while the right edge at 30 falls between
    // pixels: 29 is full and 30 is empty.
    const std::vector<Vec2> square{{10.5f, 10}, {30, 10}, {30, 30}, {10.5f, 30}};
    t.FillPolygon(square, Color::White());
    EXPECT_EQ(t.Pixel(20, 20).a, 255);
    EXPECT_EQ(t.Pixel(29, 29).a, 255);
    EXPECT_EQ(t.Pixel(30, 20).a, 0);
    EXPECT_EQ(t.Pixel(5, 20).a, 0);
    EXPECT_NEAR(t.Pixel(10, 20).a, 128, 1);  // half the pixel lies inside
    // Winding either way fills the same.
    Texture back(40, 40);
    back.FillPolygon(std::vector<Vec2>(square.rbegin(), square.rend()), Color::White());
    EXPECT_EQ(back.pixels(), t.pixels());
}

TEST(Texture, StarHasAlternatingTipsAndAHollowBetween) {
    // Five tips and the five hollows between them give ten points: even ones lie 40 from the
    // centre, odd ones 15. Since y grows downwards, the top tip is at 50 - 40 = 10.
    const std::vector<Vec2> star = Texture::StarPoints({50, 50}, 40, 15, 5);
    ASSERT_EQ(star.size(), 10u);
    EXPECT_NEAR(star[0].x, 50, 1e-3);
    EXPECT_NEAR(star[0].y, 10, 1e-3);  // first tip points up
    for (size_t i = 0; i < star.size(); ++i)
        EXPECT_NEAR(std::hypot(star[i].x - 50, star[i].y - 50), i % 2 ? 15 : 40, 1e-3);
    Texture t(100, 100);
    t.FillPolygon(star, Color::White());
    EXPECT_EQ(t.Pixel(50, 50).a, 255);
    EXPECT_EQ(t.Pixel(50, 14).a, 255);  // in the top tip
    EXPECT_EQ(t.Pixel(70, 20).a, 0);    // between two tips
}

TEST(Texture, RingLineAndDotsLeaveGaps) {
    Texture ring(40, 40);
    ring.Ring({20, 20}, 12, 4, Color::White());
    EXPECT_EQ(ring.Pixel(31, 19).a, 255);
    EXPECT_EQ(ring.Pixel(20, 20).a, 0);

    Texture line(40, 10);
    // Four thick around y = 5, the line covers y from 3 to 7, so row 4 is full and row 8 is clear.
    line.Line({5, 5}, {35, 5}, 4, Color::White());
    EXPECT_EQ(line.Pixel(20, 4).a, 255);
    EXPECT_EQ(line.Pixel(20, 8).a, 0);
    EXPECT_EQ(line.Pixel(1, 4).a, 0);  // the round end stops at 3

    Texture dots(64, 16);
    // Two dots across 64 pixels are centred near x = 16 and 48, leaving the middle and the left
    // edge clear.
    dots.Dots(2, 5, Color::White());
    EXPECT_EQ(dots.Pixel(15, 7).a, 255);
    EXPECT_EQ(dots.Pixel(47, 7).a, 255);
    EXPECT_EQ(dots.Pixel(31, 7).a, 0);
    EXPECT_EQ(dots.Pixel(0, 7).a, 0);
}

TEST(Texture, StrokedRoundedRectIsHollow) {
    Texture t(40, 40);
    t.StrokeRoundedRect({4, 4}, {36, 36}, 6, 3, Color::White());
    // Row 5 is full because the stroke of 3 lies inside the outline, from y = 4 to 7; centred on
    // the edge it would end at 5.5 and cover only half of the row.
    EXPECT_EQ(t.Pixel(20, 5).a, 255);
    EXPECT_EQ(t.Pixel(20, 20).a, 0);
    EXPECT_EQ(t.Pixel(20, 1).a, 0);
    EXPECT_EQ(t.Pixel(4, 4).a, 0);  // the corner is rounded off
}

}  // namespace
