// The game's pictures painted in code: each is made on first use and shared afterwards. The
// file is long because it is a catalogue, one short painter per picture (bubbles of every
// number and kind, effects, signs, the gun), each read on its own.
#include "scenes/Art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/MathUtil.h"
#include "scenes/PaintHelpers.h"

namespace twofold::art {
namespace {

using engine::Color;
using engine::Texture;
using engine::TexturePtr;
using engine::Vec2;

constexpr int kBubbleSize = 128;
constexpr Vec2 kBubbleCentre{64.0f, 64.0f};
constexpr float kBubbleRadius = 63.0f;

// 2, 4, 8, ... 2^24: each number its own colour. Lightness runs light, dark, middle and round
// again (CIE L* about 80, 44 and 62), so a number and its double differ in lightness by 18 or
// more and are told apart without seeing colour; hues turn 165 degrees a step, so no two
// numbers share a look. Larger numbers keep the last one. A white numeral with its dark edge
// reads on each.
constexpr std::array<Color, kNumberClassCount> kPalette{
    Color::Rgb(0x99cbfe),  // 2: pale sky
    Color::Rgb(0xa25302),  // 4: rust
    Color::Rgb(0x06a3c6),  // 8: ocean
    Color::Rgb(0xffb3ac),  // 16: salmon
    Color::Rgb(0x077570),  // 32: deep teal
    Color::Rgb(0xe76da1),  // 64: raspberry
    Color::Rgb(0x47e09c),  // 128: mint
    Color::Rgb(0x9a46a0),  // 256: plum
    Color::Rgb(0x71a428),  // 512: grass
    Color::Rgb(0xcdbdff),  // 1024: lavender
    Color::Rgb(0x766804),  // 2048: olive
    Color::Rgb(0x6692fa),  // 4096: cornflower
    Color::Rgb(0xfeb963),  // 8192: peach
    Color::Rgb(0x03709c),  // 16384: navy
    Color::Rgb(0xec7348),  // 32768: coral
    Color::Rgb(0x08dbec),  // 65536: aqua
    Color::Rgb(0xb73b58),  // 131072: crimson
    Color::Rgb(0x00aa8d),  // 262144: jade
    Color::Rgb(0xfeade3),  // 524288: rose
    Color::Rgb(0x007a1e),  // 1048576: forest
    Color::Rgb(0xba7ce4),  // 2097152: violet
    Color::Rgb(0xc1d044),  // 4194304: lime
    Color::Rgb(0x5d5bc5),  // 8388608: indigo
    Color::Rgb(0xbd8f02),  // 16777216: amber
};
// The aim dots of fireballs and electric bubbles.
constexpr Color kSpecialDotColor = Color::Rgb(0xffe8a0);

// The band between two radii from one angle to another, as a polygon.
std::vector<Vec2> ArcBand(Vec2 centre, float inner, float outer, float fromDegrees,
                          float toDegrees) {
    constexpr int kSteps = 48;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(Polar(
            centre, outer, engine::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps)));
    for (int i = kSteps; i >= 0; --i)
        points.push_back(Polar(
            centre, inner, engine::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps)));
    return points;
}

// A polygon's edge traced with a round pen, centred on the outline.
void Outline(Texture& t, const std::vector<Vec2>& points, float width, Color color) {
    for (size_t i = 0; i < points.size(); ++i)
        t.Line(points[i], points[(i + 1) % points.size()], width, color);
}

// The points moved about a centre: scaled, then shifted.
std::vector<Vec2> Transformed(const std::vector<Vec2>& points, Vec2 centre, float scale,
                              Vec2 shift = {}) {
    std::vector<Vec2> out;
    for (Vec2 p : points)
        out.push_back(centre + (p - centre) * scale + shift);
    return out;
}

// A rectangle's corners, clockwise.
std::vector<Vec2> Rect(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// A lit sphere filling a bubble image: a darker rim, a body lighter towards the upper left,
// a faint light bounced in at the lower right and a soft highlight.
void PaintSphere(Texture& t, Color base) {
    const Vec2 c = kBubbleCentre;
    const float r = kBubbleRadius;
    t.FillCircle(c, r, Darker(base, 0.38f));
    t.FillCircleGradient(c, r - 4.0f, Lighter(base, 0.38f), Darker(base, 0.12f),
                         c + Vec2{-0.4f * r, -0.45f * r});
    t.SoftSpot(c + Vec2{0.3f * r, 0.4f * r}, 0.42f * r, Lighter(base, 0.45f).WithAlpha(0.3f));
    t.SoftSpot(c + Vec2{-0.36f * r, -0.42f * r}, 0.4f * r, Color::White().WithAlpha(0.55f));
    t.FillCircle(c + Vec2{-0.42f * r, -0.48f * r}, 0.09f * r, Color::White().WithAlpha(0.6f));
}

std::shared_ptr<Texture> BubbleImage() {
    return std::make_shared<Texture>(kBubbleSize, kBubbleSize);
}

TexturePtr MakeNumberBubble(int numberClass) {
    auto t = BubbleImage();
    PaintSphere(*t, kPalette[static_cast<size_t>(numberClass)]);
    return t;
}

// A dashed ring round a faint glassy fill, with a question mark: the bubble waits for the
// number of the shot that touches it. Fill and mark keep it from reading as a free slot.
TexturePtr MakeEmptyBubble() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    const float r = kBubbleRadius;
    const Color pale = Color::Rgb(0xdff3ff);
    t->FillCircleGradient(c, r - 2.0f, pale.WithAlpha(0.42f), pale.WithAlpha(0.2f),
                          c + Vec2{-0.4f * r, -0.45f * r});
    t->SoftSpot(c + Vec2{-0.36f * r, -0.42f * r}, 0.34f * r, Color::White().WithAlpha(0.35f));
    constexpr int kDashes = 16;
    constexpr float kStep = 360.0f / kDashes;
    for (int i = 0; i < kDashes; ++i) {
        const float a = kStep * static_cast<float>(i);
        Arc(*t, c, r - 5.0f, a, a + kStep * 0.55f, 7.0f, pale.WithAlpha(0.95f));
    }
    QuestionMark(*t, c + Vec2{1.0f, 3.0f}, 0.95f * r, 11.0f, kEdge.WithAlpha(0.45f));
    QuestionMark(*t, c + Vec2{0.0f, 2.0f}, 0.95f * r, 9.0f, Color::White().WithAlpha(0.95f));
    return t;
}

TexturePtr MakeRockBubble() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    // An uneven outline: fixed radii at even angles so the stone is the same every run.
    constexpr std::array<float, 11> kRadii{61, 56, 62, 58, 52, 60, 62, 55, 59, 62, 54};
    std::vector<Vec2> stone;
    for (size_t i = 0; i < kRadii.size(); ++i)
        stone.push_back(Polar(c, kRadii[i], 360.0f * static_cast<float>(i) / kRadii.size() - 80));
    t->FillPolygon(stone, Color::Rgb(0x3e434c));
    t->FillPolygon(Transformed(stone, c, 0.9f), Color::Rgb(0x7d848e));
    // Facets: a lit one at the upper left, a shaded one at the lower right.
    const std::vector<Vec2> lit{stone[8], stone[9],        stone[10],
                                stone[0], c + Vec2{8, -6}, c + Vec2{-14, 4}};
    t->FillPolygon(Transformed(lit, c, 0.84f), Color::Rgb(0x9fa6b0));
    const std::vector<Vec2> shade{stone[2], stone[3],         stone[4],
                                  stone[5], c + Vec2{-2, 20}, c + Vec2{16, 6}};
    t->FillPolygon(Transformed(shade, c, 0.86f), Color::Rgb(0x676d77));
    t->SoftSpot(c + Vec2{-20, -24}, 22, Color::White().WithAlpha(0.25f));
    // Cracks.
    const Color crack = Color::Rgb(0x2b2f36);
    const std::array<Vec2, 5> main{c + Vec2{-6, -52}, c + Vec2{-10, -30}, c + Vec2{2, -14},
                                   c + Vec2{-4, 6}, c + Vec2{10, 22}};
    for (size_t i = 0; i + 1 < main.size(); ++i)
        t->Line(main[i], main[i + 1], 3.2f, crack);
    t->Line(c + Vec2{2, -14}, c + Vec2{24, -20}, 2.4f, crack);
    t->Line(c + Vec2{24, -20}, c + Vec2{36, -34}, 2.0f, crack);
    t->Line(c + Vec2{-4, 6}, c + Vec2{-26, 18}, 2.4f, crack);
    t->Line(c + Vec2{-26, 18}, c + Vec2{-34, 34}, 2.0f, crack);
    t->Line(c + Vec2{28, 30}, c + Vec2{40, 22}, 2.0f, crack);
    return t;
}

TexturePtr MakeMagnetBubble() {
    auto t = BubbleImage();
    PaintSphere(*t, Color::Rgb(0x2e3240));
    const Vec2 c = kBubbleCentre + Vec2{0, 6};
    constexpr float kInner = 13.0f;
    constexpr float kOuter = 31.0f;
    constexpr float kLegTop = -30.0f;  // from the bend's centre
    constexpr float kTip = 11.0f;      // height of the silver tips
    const auto leg = [&](float side) {
        const float x0 = side < 0 ? c.x - kOuter : c.x + kInner;
        return Rect({x0, c.y + kLegTop}, {x0 + kOuter - kInner, c.y});
    };
    // A dark edge first, so the magnet reads on its dark ball.
    const std::vector<Vec2> bend = ArcBand(c, kInner, kOuter, 0, 180);
    for (const auto& shape : {bend, leg(-1), leg(1)})
        Outline(*t, shape, 5.0f, kEdge);
    const Color red = Color::Rgb(0xe53935);
    t->FillPolygon(bend, red);
    t->FillPolygon(leg(-1), red);
    t->FillPolygon(leg(1), red);
    t->FillPolygon(ArcBand(c, kOuter - 8.0f, kOuter - 4.0f, 100, 175),
                   Lighter(red, 0.45f).WithAlpha(0.8f));
    t->FillPolygon(Rect({c.x - kOuter + 4, c.y + kLegTop + kTip}, {c.x - kOuter + 8, c.y}),
                   Lighter(red, 0.45f).WithAlpha(0.8f));
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side < 0 ? c.x - kOuter : c.x + kInner;
        t->FillPolygon(Rect({x0, c.y + kLegTop}, {x0 + kOuter - kInner, c.y + kLegTop + kTip}),
                       Color::Rgb(0xc9d1db));
        t->FillPolygon(Rect({x0 + 3, c.y + kLegTop + 2}, {x0 + 7, c.y + kLegTop + kTip - 2}),
                       Color::White().WithAlpha(0.8f));
        t->Line({x0, c.y + kLegTop + kTip}, {x0 + kOuter - kInner, c.y + kLegTop + kTip}, 1.5f,
                Color::Rgb(0x6b7480));
    }
    return t;
}

// A lightning bolt about centre, about height pixels tall.
std::vector<Vec2> Bolt(Vec2 centre, float height) {
    const float s = height / 100.0f;
    const std::array<Vec2, 7> unit{Vec2{12, -50}, Vec2{-24, 6}, Vec2{-2, 6},  Vec2{-12, 50},
                                   Vec2{24, -8},  Vec2{2, -8},  Vec2{16, -50}};
    std::vector<Vec2> points;
    for (Vec2 p : unit)
        points.push_back(centre + p * s);
    return points;
}

TexturePtr MakeElectricBubble() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    PaintSphere(*t, Color::Rgb(0x1f3aa8));
    t->SoftSpot(c, 46, Color::Rgb(0x7fd4ff).WithAlpha(0.55f));
    t->Ring(c, kBubbleRadius - 6.0f, 2.5f, Color::Rgb(0x8fe3ff).WithAlpha(0.7f));
    const std::vector<Vec2> bolt = Bolt(c + Vec2{1, 2}, 80);
    Outline(*t, bolt, 6.0f, Color::Rgb(0x5a3a00));
    t->FillPolygon(bolt, Color::Rgb(0xffd83a));
    t->FillPolygon(Transformed(bolt, c, 0.55f, {1, 1}), Color::Rgb(0xfff6c2));
    return t;
}

// A flame's tongue: round at the bottom, drawn out to a tip above, the tip shifted by lean.
std::vector<Vec2> Tongue(Vec2 base, float width, float height, float lean) {
    constexpr int kSteps = 64;
    std::vector<Vec2> points;
    for (int i = 0; i < kSteps; ++i) {
        const float a = 2.0f * engine::kPi * static_cast<float>(i) / kSteps;
        const float up = (1.0f + std::cos(a)) * 0.5f;  // 1 at the tip, 0 at the bottom
        points.push_back({base.x + width * std::sin(a) * std::sin(a * 0.5f) + lean * up * up,
                          base.y - height * std::cos(a)});
    }
    return points;
}

TexturePtr MakeFireballBubble() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    t->SoftSpot(c + Vec2{0, 14}, 62, Color::Rgb(0xff6a1a).WithAlpha(0.55f));
    const Vec2 base = c + Vec2{0, 4};
    const auto flame = [&](float scale, Color color) {
        t->FillPolygon(
            Tongue(base + Vec2{-19 * scale, 6 * scale}, 23 * scale, 40 * scale, -16 * scale),
            color);
        t->FillPolygon(
            Tongue(base + Vec2{19 * scale, 6 * scale}, 23 * scale, 40 * scale, 14 * scale), color);
        t->FillPolygon(Tongue(base, 40 * scale, 57 * scale, 4 * scale), color);
    };
    flame(1.0f, Color::Rgb(0xd9261c));
    flame(0.78f, Color::Rgb(0xff7a1a));
    flame(0.52f, Color::Rgb(0xffc83a));
    t->SoftSpot(base + Vec2{0, 18}, 26, Color::Rgb(0xfffbe6));
    t->FillCircle(base + Vec2{0, 20}, 10, Color::Rgb(0xfffbe6));
    return t;
}

TexturePtr MakeAimDots(int index) {
    auto t = std::make_shared<Texture>(64, 16);
    const Color color =
        index < kNumberClassCount ? kPalette[static_cast<size_t>(index)] : kSpecialDotColor;
    t->Dots(kAimDotsPerTile, 6.5f, kEdge.WithAlpha(0.85f));
    t->Dots(kAimDotsPerTile, 5.0f, color);
    for (float x : {16.0f, 48.0f})
        t->SoftSpot({x - 1.5f, 6.5f}, 2.5f, Color::White().WithAlpha(0.6f));
    return t;
}

TexturePtr MakeLandingMarker() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    const float r = kBubbleRadius - 3.0f;
    // The glow: strongest just inside the ring, gone a third of the way in.
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            const float d = Vec2::Distance({x + 0.5f, y + 0.5f}, c);
            const float depth = (r - d) / (0.45f * r);
            if (depth <= 0.0f || depth >= 1.0f) continue;
            const float a = 0.6f * (1.0f - depth) * (1.0f - depth);
            t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))});
        }
    }
    t->Ring(c, r, 4.0f, Color::White().WithAlpha(0.85f));
    return t;
}

// A sign's disc: a tinted fill inside a coloured ring with a dark edge.
void SignDisc(Texture& t, float radius, float ringWidth, Color fill, Color ring) {
    t.FillCircle(kBubbleCentre, radius, fill);
    t.Ring(kBubbleCentre, radius, ringWidth + 4.0f, kEdge.WithAlpha(0.8f));
    t.Ring(kBubbleCentre, radius, ringWidth, ring);
}

TexturePtr MakeNoLandingMark() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    const Color ink = Color::Rgb(0xf4f6ff);
    SignDisc(*t, 50, 10, kEdge.WithAlpha(0.55f), ink);
    // One stroke from the upper left to the lower right, unlike the danger sign's cross.
    const Vec2 arm = Polar({}, 50, 45);
    t->Line(c - arm, c + arm, 16, kEdge);
    t->Line(c - arm, c + arm, 11, ink);
    return t;
}

TexturePtr MakeDangerSign() {
    auto t = BubbleImage();
    const Vec2 c = kBubbleCentre;
    const Color red = Color::Rgb(0xff3b30);
    SignDisc(*t, 56, 8, red.WithAlpha(0.22f), red);
    constexpr float kArm = 22.0f;
    for (float side : {-1.0f, 1.0f})
        t->Line(c + Vec2{-kArm, -kArm * side}, c + Vec2{kArm, kArm * side}, 17, kEdge);
    for (float side : {-1.0f, 1.0f})
        t->Line(c + Vec2{-kArm, -kArm * side}, c + Vec2{kArm, kArm * side}, 12, red);
    t->Ring(c, 52, 1.5f, Color::White().WithAlpha(0.5f));
    return t;
}

TexturePtr MakeMagnetArrow() {
    auto t = std::make_shared<Texture>(64, 64);
    const std::vector<Vec2> arrow{{8, 26},  {34, 26}, {34, 14}, {58, 32},
                                  {34, 50}, {34, 38}, {8, 38}};
    Outline(*t, arrow, 5.0f, kEdge);
    t->FillPolygon(arrow, Color::Rgb(0xff5a4f));
    t->FillPolygon(std::vector<Vec2>{{10, 28}, {36, 28}, {36, 19}, {50, 30}, {10, 30}},
                   Color::White().WithAlpha(0.35f));
    return t;
}

// A tapering metal barrel from its top edge to its bottom edge, lit along its middle.
void Barrel(Texture& t, float top, float bottom, float topHalfWidth, float bottomHalfWidth) {
    constexpr float kMiddle = 64.0f;
    // The strip between two fractions of the width, 0 at the left edge and 1 at the right.
    const auto strip = [&](float u0, float u1) {
        const auto x = [&](float halfWidth, float u) {
            return kMiddle - halfWidth + 2.0f * halfWidth * u;
        };
        return std::vector<Vec2>{{x(topHalfWidth, u0), top},
                                 {x(topHalfWidth, u1), top},
                                 {x(bottomHalfWidth, u1), bottom},
                                 {x(bottomHalfWidth, u0), bottom}};
    };
    const std::vector<Vec2> body = strip(0, 1);
    Outline(t, body, 5.0f, kEdge);
    t.FillPolygon(body, Color::Rgb(0x454c5a));
    t.FillPolygon(strip(0.1f, 0.82f), Color::Rgb(0x6f7889));
    t.FillPolygon(strip(0.24f, 0.6f), Color::Rgb(0x9aa4b5));
    t.FillPolygon(strip(0.32f, 0.42f), Color::White().WithAlpha(0.6f));
}

// A metal band across the barrel: the muzzle or a hoop.
void Band(Texture& t, Vec2 min, Vec2 max) {
    const float h = max.y - min.y;
    t.FillRoundedRect(min - Vec2{3, 3}, max + Vec2{3, 3}, h * 0.4f + 3.0f, kEdge);
    t.FillRoundedRect(min, max, h * 0.4f, Color::Rgb(0x5b6373));
    t.FillRoundedRect(min + Vec2{2, 2}, max - Vec2{2, h * 0.45f}, h * 0.25f, Color::Rgb(0xb7c0ce));
}

TexturePtr MakeGun() {
    auto t = std::make_shared<Texture>(128, 192);
    const Vec2 hub{64, 134};
    Barrel(*t, 16, 120, 21, 30);
    Band(*t, {36, 6}, {92, 24});
    Band(*t, {37, 62}, {91, 72});
    // The hub: a metal disc with a rim and a dark socket where the bubble sits.
    t->FillCircle(hub, 56, kEdge);
    t->FillCircleGradient(hub, 53, Color::Rgb(0xb4bdcb), Color::Rgb(0x4a5260),
                          hub + Vec2{-22, -26});
    t->Ring(hub, 49, 2.5f, Color::Rgb(0x2e3440).WithAlpha(0.7f));
    t->FillCircleGradient(hub, 41, Color::Rgb(0x1c2130), Color::Rgb(0x343b4a), hub + Vec2{8, 10});
    t->SoftSpot(hub + Vec2{-22, -26}, 18, Color::White().WithAlpha(0.45f));
    for (int i = 0; i < 8; ++i)
        t->FillCircle(Polar(hub, 46, 22.5f + 45.0f * static_cast<float>(i)), 2.0f,
                      Color::Rgb(0x2a303b));
    return t;
}

// A woven bowl whose rim runs across at rimY, spanning left to right, bottom at bottomY.
void Bowl(Texture& t, float left, float right, float rimY, float bottomY, float rimHeight) {
    const float cx = (left + right) * 0.5f;
    const float rx = (right - left) * 0.5f;
    const float ry = bottomY - rimY;
    std::vector<Vec2> bowl;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = engine::kPi * static_cast<float>(i) / kSteps;
        const float side = 1.0f - 0.12f * std::sin(a);  // slightly narrower towards the bottom
        bowl.push_back({cx + rx * side * std::cos(a), rimY + ry * std::sin(a)});
    }
    Outline(t, bowl, 5.0f, kEdge);
    t.FillPolygon(bowl, Color::Rgb(0xa8703f));
    t.FillPolygon(Transformed(bowl, {cx, rimY}, 0.82f, {-rx * 0.06f, 0}), Color::Rgb(0xc4894f));
    // The weave: curved bands across and short strokes down.
    const Color weave = Color::Rgb(0x7a4c26).WithAlpha(0.75f);
    for (float f : {0.35f, 0.65f}) {
        std::vector<Vec2> band;
        for (int i = 2; i <= kSteps - 2; ++i) {
            const float a = engine::kPi * static_cast<float>(i) / kSteps;
            const float side = (1.0f - 0.12f * std::sin(a)) * std::sqrt(1.0f - f * f);
            band.push_back({cx + rx * side * std::cos(a), rimY + ry * f});
        }
        t.Line(band.front(), band.back(), 2.5f, weave);
    }
    for (int i = -3; i <= 3; ++i) {
        const float x = cx + rx * 0.25f * static_cast<float>(i);
        const float depth = ry * std::sqrt(std::max(0.0f, 1.0f - std::pow((x - cx) / rx, 2.0f)));
        t.Line({x, rimY + rimHeight}, {x, rimY + depth * 0.9f}, 2.0f, weave);
    }
    t.FillRoundedRect({left - 4, rimY - rimHeight * 0.5f}, {right + 4, rimY + rimHeight * 0.5f},
                      rimHeight * 0.5f, kEdge);
    t.FillRoundedRect({left - 2, rimY - rimHeight * 0.5f + 2},
                      {right + 2, rimY + rimHeight * 0.5f - 2}, rimHeight * 0.5f - 2,
                      Color::Rgb(0xd99b5c));
    t.FillRoundedRect({left + 6, rimY - rimHeight * 0.5f + 4},
                      {right - 6, rimY - rimHeight * 0.5f + 6}, 1, Color::White().WithAlpha(0.45f));
}

TexturePtr MakeBasket() {
    auto t = std::make_shared<Texture>(192, 128);
    Arc(*t, {96, 70}, 64, 200, 340, 9, kEdge);
    Arc(*t, {96, 70}, 64, 200, 340, 5, Color::Rgb(0xb07a46));
    Bowl(*t, 14, 178, 64, 124, 14);
    return t;
}

TexturePtr MakeSwapButton() {
    auto t = std::make_shared<Texture>(96, 96);
    const Vec2 c{48, 48};
    t->FillCircle(c, 47, kEdge);
    t->FillCircleGradient(c, 44, Color::Rgb(0x4f7fd8), Color::Rgb(0x23407f), c + Vec2{-14, -18});
    t->SoftSpot(c + Vec2{-14, -18}, 18, Color::White().WithAlpha(0.35f));
    // Two arrows chasing each other round the middle.
    constexpr float kRadius = 24.0f;
    for (float start : {200.0f, 20.0f}) {
        const float end = start + 125.0f;
        Arc(*t, c, kRadius, start, end, 7, Color::White());
        const Vec2 tip = Polar(c, kRadius, end + 22.0f);
        const Vec2 outer = Polar(c, kRadius + 10.0f, end);
        const Vec2 inner = Polar(c, kRadius - 10.0f, end);
        t->FillPolygon(std::vector<Vec2>{outer, tip, inner}, Color::White());
    }
    return t;
}

// The bowl alone: the owned electric bubble, or an emoji, sits in it as a picture of its own.
TexturePtr MakeBonusBasket() {
    auto t = BubbleImage();
    Bowl(*t, 12, 116, 58, 118, 12);
    return t;
}

TexturePtr MakeSoftParticle() {
    auto t = std::make_shared<Texture>(32, 32);
    t->SoftSpot({16, 16}, 16, Color::White());
    return t;
}

TexturePtr MakeRingParticle() {
    auto t = std::make_shared<Texture>(64, 64);
    t->Ring({32, 32}, 29, 3, Color::White());
    return t;
}

TexturePtr MakeSpark() {
    auto t = std::make_shared<Texture>(32, 32);
    t->SoftSpot({16, 16}, 10, Color::White().WithAlpha(0.7f));
    t->FillPolygon(Texture::StarPoints({16, 16}, 15, 3, 4), Color::White());
    return t;
}

TexturePtr MakeSmoke() {
    auto t = std::make_shared<Texture>(64, 64);
    const Color grey = Color::Rgb(0xb4b8c0);
    t->SoftSpot({32, 34}, 28, grey.WithAlpha(0.7f));
    t->SoftSpot({22, 28}, 18, grey.WithAlpha(0.6f));
    t->SoftSpot({42, 26}, 17, grey.WithAlpha(0.55f));
    t->SoftSpot({34, 42}, 16, Color::Rgb(0x9da2ab).WithAlpha(0.5f));
    return t;
}

TexturePtr MakeTrailGlow() {
    auto t = std::make_shared<Texture>(64, 64);
    t->SoftSpot({32, 32}, 32, Color::White().WithAlpha(0.9f));
    return t;
}

// The sky's top colour and the deck's bottom one, which the fills above and below go on in.
const Color kSkyTop = Color::Rgb(0x0b1030);
const Color kDeckBottom = Color::Rgb(0x121735);

TexturePtr MakeSky() {
    auto t = std::make_shared<Texture>(64, 256);
    Gradient(*t, {kSkyTop, Color::Rgb(0x4a55a8)});
    return t;
}

TexturePtr MakePlain(Color color) {
    auto t = std::make_shared<Texture>(4, 4);
    Gradient(*t, {color, color});
    return t;
}

TexturePtr MakeFieldPanel() {
    auto t = std::make_shared<Texture>(256, 256);
    t->FillRoundedRect({1, 1}, {255, 255}, 28, Color::Rgb(0x070b1e).WithAlpha(0.4f));
    t->StrokeRoundedRect({1, 1}, {255, 255}, 28, 2, Color::White().WithAlpha(0.1f));
    return t;
}

TexturePtr MakeDeck() {
    auto t = std::make_shared<Texture>(256, 128);
    Gradient(*t, {Color::Rgb(0x2a3160), kDeckBottom});
    t->FillRoundedRect({0, 0}, {256, 5}, 0, Color::Rgb(0x6f7fd0));
    t->FillRoundedRect({0, 5}, {256, 8}, 0, Color::Rgb(0x0b0f26).WithAlpha(0.6f));
    t->FillRoundedRect({0, 12}, {256, 13}, 0, Color::White().WithAlpha(0.08f));
    return t;
}

}  // namespace

Color BubbleColor(int value) {
    return kPalette[static_cast<size_t>(NumberClass(value))];
}

TexturePtr NumberBubble(int value) {
    static std::array<TexturePtr, kNumberClassCount> cache;
    const int index = NumberClass(value);
    return Once(cache[static_cast<size_t>(index)], [&] { return MakeNumberBubble(index); });
}

TexturePtr AimDots(int index) {
    static std::array<TexturePtr, kAimDotTextureCount> cache;
    const int i = std::clamp(index, 0, kAimDotTextureCount - 1);
    return Once(cache[static_cast<size_t>(i)], [&] { return MakeAimDots(i); });
}

TexturePtr EmptyBubble() {
    static const TexturePtr texture = MakeEmptyBubble();
    return texture;
}

TexturePtr RockBubble() {
    static const TexturePtr texture = MakeRockBubble();
    return texture;
}

TexturePtr MagnetBubble() {
    static const TexturePtr texture = MakeMagnetBubble();
    return texture;
}

TexturePtr ElectricBubble() {
    static const TexturePtr texture = MakeElectricBubble();
    return texture;
}

TexturePtr FireballBubble() {
    static const TexturePtr texture = MakeFireballBubble();
    return texture;
}

TexturePtr LandingMarker() {
    static const TexturePtr texture = MakeLandingMarker();
    return texture;
}

TexturePtr NoLandingMark() {
    static const TexturePtr texture = MakeNoLandingMark();
    return texture;
}

TexturePtr DangerSign() {
    static const TexturePtr texture = MakeDangerSign();
    return texture;
}

TexturePtr MagnetArrow() {
    static const TexturePtr texture = MakeMagnetArrow();
    return texture;
}

TexturePtr Gun() {
    static const TexturePtr texture = MakeGun();
    return texture;
}

TexturePtr Basket() {
    static const TexturePtr texture = MakeBasket();
    return texture;
}

TexturePtr SwapButton() {
    static const TexturePtr texture = MakeSwapButton();
    return texture;
}

TexturePtr BonusBasket() {
    static const TexturePtr texture = MakeBonusBasket();
    return texture;
}

TexturePtr SoftParticle() {
    static const TexturePtr texture = MakeSoftParticle();
    return texture;
}

TexturePtr RingParticle() {
    static const TexturePtr texture = MakeRingParticle();
    return texture;
}

TexturePtr Spark() {
    static const TexturePtr texture = MakeSpark();
    return texture;
}

TexturePtr Smoke() {
    static const TexturePtr texture = MakeSmoke();
    return texture;
}

TexturePtr TrailGlow() {
    static const TexturePtr texture = MakeTrailGlow();
    return texture;
}

TexturePtr Sky() {
    static const TexturePtr texture = MakeSky();
    return texture;
}

TexturePtr FieldPanel() {
    static const TexturePtr texture = MakeFieldPanel();
    return texture;
}

TexturePtr Deck() {
    static const TexturePtr texture = MakeDeck();
    return texture;
}

TexturePtr SkyAbove() {
    static const TexturePtr texture = MakePlain(kSkyTop);
    return texture;
}

TexturePtr DeckBelow() {
    static const TexturePtr texture = MakePlain(kDeckBottom);
    return texture;
}

}  // namespace twofold::art
