// The splash's and the menu's pictures painted in code: each is made on first use and shared.
#include "scenes/MenuArt.h"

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

// Skies are portrait pictures of the 9:16 shape.
constexpr int kSkyWidth = 180;
constexpr int kSkyHeight = 320;

// A puffy cloud of overlapping soft spots, centred at c, about width pixels wide.
void Cloud(Texture& t, Vec2 c, float width, float alpha) {
    // The outer spots lie 1.2 r to either side of the centre and each reaches 1.3 r, so the cloud
    // spans 5 r, or 1.1 times width; its faded edges make it look narrower. A width of 60 gives r
    // = 13.2 and a span of 66.
    const float r = width * 0.22f;
    for (const Vec2 offset :
         {Vec2{-1.2f, 0.3f}, Vec2{-0.4f, -0.3f}, Vec2{0.5f, -0.2f}, Vec2{1.2f, 0.35f}}) {
        t.SoftSpot(c + offset * r, r * 1.3f, Color::White().WithAlpha(alpha));
    }
}

TexturePtr MakeDaySky() {
    auto t = std::make_shared<Texture>(kSkyWidth, kSkyHeight);
    Gradient(*t, {Color::Rgb(0x2f6fd0), Color::Rgb(0x62a8ec), Color::Rgb(0xc4e6ff)});
    t->SoftSpot({140, 44}, 52, Color::Rgb(0xfff6c8).WithAlpha(0.8f));
    t->FillCircle({140, 44}, 16, Color::Rgb(0xfffbe6));
    Cloud(*t, {44, 80}, 60, 0.7f);
    Cloud(*t, {128, 144}, 52, 0.55f);
    Cloud(*t, {60, 208}, 68, 0.5f);
    return t;
}

TexturePtr MakeSunsetSky() {
    auto t = std::make_shared<Texture>(kSkyWidth, kSkyHeight);
    Gradient(*t, {Color::Rgb(0x1f2260), Color::Rgb(0x6a3f8c), Color::Rgb(0xe9795a),
                  Color::Rgb(0xffc977)});
    t->SoftSpot({60, 256}, 80, Color::Rgb(0xffe08a).WithAlpha(0.7f));
    t->FillCircle({60, 256}, 26, Color::Rgb(0xfff0b8));
    Cloud(*t, {132, 116}, 56, 0.25f);
    Cloud(*t, {40, 172}, 48, 0.2f);
    return t;
}

// A crescent moon lit from the left: the disc about centre less a disc shifted right.
std::vector<Vec2> Crescent(Vec2 centre, float radius) {
    const Vec2 shadow = centre + Vec2{0.55f * radius, -0.2f * radius};
    const float shadowRadius = 0.9f * radius;
    std::vector<Vec2> points;
    // Walks clockwise round the moon and keeps the points outside the shadow, the lit outer edge.
    // With this shift they are the angles 45 to 276, one unbroken run; a shift that let the run
    // cross 0 degrees would put its points out of order.
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const Vec2 p = Polar(centre, radius, static_cast<float>(degrees));
        if ((p - shadow).Length() >= shadowRadius) points.push_back(p);
    }
    // Comes back along the shadow's rim the other way, from 240 down to 81 degrees, keeping the
    // points inside the moon. The reversed direction joins the inner edge to the end of the outer
    // one; walked forwards, the outline would cross itself.
    for (int degrees = 357; degrees >= 0; degrees -= 3) {
        const Vec2 p = Polar(shadow, shadowRadius, static_cast<float>(degrees));
        if ((p - centre).Length() < radius) points.push_back(p);
    }
    return points;
}

TexturePtr MakeNightSky() {
    auto t = std::make_shared<Texture>(kSkyWidth, kSkyHeight);
    Gradient(*t, {Color::Rgb(0x050922), Color::Rgb(0x151c4e), Color::Rgb(0x2c3a7c)});
    // Stars on a fixed scatter, so every run draws the same sky.
    uint32_t seed = 0x2f6b1u;
    for (int i = 0; i < 90; ++i) {
        // The unsigned product wraps round, which is well defined. Two steps make one star, x then
        // y, and another draw in between would move the stars after it.
        seed = seed * 1664525u + 1013904223u;
        // Bits 8 to 15 are used, since the lowest bits of such a generator repeat soonest. A byte
        // of 128 gives x = 90.4; y is also cut by 0.75, which keeps the stars' centres within the
        // upper 240 of 320 rows.
        const float x = static_cast<float>(seed >> 8 & 0xff) / 255.0f * kSkyWidth;
        seed = seed * 1664525u + 1013904223u;
        const float y = static_cast<float>(seed >> 8 & 0xff) / 255.0f * kSkyHeight * 0.75f;
        const float size = i % 7 == 0 ? 1.4f : 0.8f;
        t->FillCircle({x, y}, size, Color::White().WithAlpha(i % 3 == 0 ? 0.95f : 0.6f));
    }
    t->SoftSpot({132, 60}, 44, Color::Rgb(0xd8e4ff).WithAlpha(0.35f));
    t->FillPolygon(Crescent({132, 60}, 18), Color::Rgb(0xf2f4ff));
    return t;
}

// Lays a colour that changes from row to row over the pixels that mask covers.
template <class RowColour>
void FillMasked(Texture& t, const Texture& mask, RowColour colourOfRow) {
    // The mask is read at the same x and y as the picture, so it has to be at least as large; the
    // callers here make it the same size.
    for (int y = 0; y < t.height(); ++y) {
        const Color c = colourOfRow(static_cast<float>(y) / static_cast<float>(t.height()));
        for (int x = 0; x < t.width(); ++x) {
            const float coverage = static_cast<float>(mask.Pixel(x, y).a) / 255.0f;
            // Leaves uncovered pixels as they are, and also keeps a from being 0 in the division
            // below.
            if (coverage == 0.0f) continue;
            const engine::Rgba8 under = t.Pixel(x, y);
            const float below = static_cast<float>(under.a) / 255.0f;
            const float a = coverage + below * (1.0f - coverage);
            const Color lower{under.r / 255.0f, under.g / 255.0f, under.b / 255.0f, 1.0f};
            // The new colour's share of the result is coverage / a. At half coverage over an
            // opaque pixel a is 1 and the two colours mix evenly; over an empty pixel a is 0.5 and
            // the share is 1, so whatever colour is stored there does not tint the soft edge.
            t.SetPixel(x, y, Rgba(Mix(lower, c, coverage / a).WithAlpha(a)));
        }
    }
}

// A band of land under a wavy ridge (its height, 0..1 of the image, at x 0..1), shaded from
// top to bottom.
template <class Ridge>
void Land(Texture& t, Ridge ridge, Color top, Color bottom) {
    const float w = static_cast<float>(t.width());
    const float h = static_cast<float>(t.height());
    std::vector<Vec2> outline;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = static_cast<float>(i) / kSteps;
        // Image rows count downwards, so the height is turned over: a ridge of 0.72 in a 96-pixel
        // image lies at y = 26.9. The two points added after the loop close the band along the
        // bottom edge.
        outline.push_back({x * w, h * (1.0f - ridge(x))});
    }
    outline.push_back({w, h});
    outline.push_back({0.0f, h});
    Texture mask(t.width(), t.height());
    mask.FillPolygon(outline, Color::White());
    // The shade follows the row within the whole image, not within the band, so a ridge at 0.46
    // does not start with pure top but already with 54 parts of bottom in a hundred.
    FillMasked(t, mask, [&](float f) { return Mix(top, bottom, f); });
}

TexturePtr MakeHills() {
    auto t = std::make_shared<Texture>(256, 96);
    // The far ridge comes first and the near one covers its lower part. Their heights, 0.60 to
    // 0.84 and 0.36 to 0.56, do not meet, so a strip of the far hills shows all along.
    Land(
        *t, [](float x) { return 0.72f + 0.12f * std::sin(x * 9.0f + 0.6f); }, Color::Rgb(0x6fbf5a),
        Color::Rgb(0x3f8a3a));
    Land(
        *t, [](float x) { return 0.46f + 0.1f * std::sin(x * 6.5f + 2.2f); }, Color::Rgb(0x55b04a),
        Color::Rgb(0x2c6e2e));
    return t;
}

TexturePtr MakeDunes() {
    auto t = std::make_shared<Texture>(256, 96);
    Land(
        *t, [](float x) { return 0.66f + 0.14f * std::sin(x * 7.0f + 1.0f); }, Color::Rgb(0xf0c878),
        Color::Rgb(0xc9924a));
    Land(
        *t, [](float x) { return 0.4f + 0.09f * std::sin(x * 5.0f + 3.4f); }, Color::Rgb(0xe4b25f),
        Color::Rgb(0xa9733a));
    return t;
}

TexturePtr MakeSnow() {
    auto t = std::make_shared<Texture>(256, 96);
    // The absolute value folds the wave upwards, which gives rounded tops with a sharp notch
    // between them where the sine crosses zero, near x = 0.52.
    Land(
        *t, [](float x) { return 0.74f + 0.16f * std::fabs(std::sin(x * 5.5f + 0.3f)); },
        Color::Rgb(0xf4f8ff), Color::Rgb(0xa9bfe0));
    Land(
        *t, [](float x) { return 0.44f + 0.08f * std::sin(x * 8.0f + 1.7f); }, Color::Rgb(0xffffff),
        Color::Rgb(0xc4d4ee));
    return t;
}

// A pill with a darker rim, lighter towards the top and a glossy stripe.
void PaintPill(Texture& t, Color base) {
    const float w = static_cast<float>(t.width());
    const float h = static_cast<float>(t.height());
    const float r = h * 0.5f - 2.0f;
    t.FillRoundedRect({2, 4}, {w - 2, h}, r, kEdge.WithAlpha(0.45f));
    t.FillRoundedRect({2, 2}, {w - 2, h - 4}, r, Mix(base, Color::Black(), 0.35f));
    // A rounded rectangle takes one colour only, so the body is first drawn white on a spare image
    // and then used as the mask for the shading. It lies 5 pixels inside the rim, with a radius
    // smaller by the same 5.
    Texture body(t.width(), t.height());
    body.FillRoundedRect({7, 7}, {w - 7, h - 9}, r - 5.0f, Color::White());
    FillMasked(t, body, [&](float f) { return Mix(Mix(base, Color::White(), 0.3f), base, f); });
    t.FillRoundedRect({r, 11}, {w - r, 18}, 3.5f, Color::White().WithAlpha(0.35f));
}

TexturePtr MakePlayButton() {
    auto t = std::make_shared<Texture>(384, 128);
    PaintPill(*t, Color::Rgb(0x3dbe5e));
    t->FillPolygon(std::array<Vec2, 3>{Vec2{62, 38}, Vec2{102, 64}, Vec2{62, 90}},
                   kEdge.WithAlpha(0.35f));
    t->FillPolygon(std::array<Vec2, 3>{Vec2{60, 34}, Vec2{100, 60}, Vec2{60, 86}}, Color::White());
    return t;
}

// A round button's disc in a colour, with a rim and a highlight.
void PaintDisc(Texture& t, Color base) {
    // Centre and radii are fixed pixels, so this fits images of 128 by 128. The shadow, moved down
    // by 3 with radius 61, ends exactly at the lower edge, 128.
    const Vec2 c{64, 64};
    t.FillCircle(c + Vec2{0, 3}, 61, kEdge.WithAlpha(0.45f));
    t.FillCircle(c, 60, Mix(base, Color::Black(), 0.35f));
    t.FillCircleGradient(c, 54, Mix(base, Color::White(), 0.35f), base, c + Vec2{-14, -20});
    t.SoftSpot(c + Vec2{-18, -24}, 22, Color::White().WithAlpha(0.35f));
}

std::vector<Vec2> Speaker(Vec2 c) {
    return {c + Vec2{-26, -9}, c + Vec2{-12, -9}, c + Vec2{4, -24},
            c + Vec2{4, 24},   c + Vec2{-12, 9},  c + Vec2{-26, 9}};
}

void SoundWaves(Texture& t, Vec2 c) {
    for (const float radius : {14.0f, 26.0f}) {
        constexpr int kPieces = 12;
        for (int i = 0; i < kPieces; ++i) {
            // Straight pieces of 7.5 degrees stand in for a curve, from 45 degrees above to 45
            // below the line to the right, in front of the speaker.
            const float a0 = -45.0f + 90.0f * static_cast<float>(i) / kPieces;
            const float a1 = -45.0f + 90.0f * static_cast<float>(i + 1) / kPieces;
            t.Line(Polar(c + Vec2{6, 0}, radius, a0), Polar(c + Vec2{6, 0}, radius, a1), 6.0f,
                   Color::White());
        }
    }
}

void Podium(Texture& t, Vec2 c) {
    // The steps share their base at 24 and differ in their tops: -20 in the middle, -4 on the
    // left, 6 on the right. The star ends just above the highest.
    t.FillRoundedRect(c + Vec2{-10, -20}, c + Vec2{10, 24}, 3, Color::White());
    t.FillRoundedRect(c + Vec2{-32, -4}, c + Vec2{-12, 24}, 3, Color::White().WithAlpha(0.85f));
    t.FillRoundedRect(c + Vec2{12, 6}, c + Vec2{32, 24}, 3, Color::White().WithAlpha(0.75f));
    t.FillPolygon(Texture::StarPoints(c + Vec2{0, -31}, 10, 4.5f, 5), Color::Rgb(0xffd83a));
}

void TurningArrow(Texture& t, Vec2 c) {
    constexpr int kPieces = 40;
    for (int i = 0; i < kPieces; ++i) {
        const float a0 = -60.0f + 270.0f * static_cast<float>(i) / kPieces;
        const float a1 = -60.0f + 270.0f * static_cast<float>(i + 1) / kPieces;
        t.Line(Polar(c, 24, a0), Polar(c, 24, a1), 8.0f, Color::White());
    }
    const Vec2 tip = Polar(c, 24, -60.0f);
    // The head sits at the start of the arc and its first corner points against the clock, along
    // the tangent there, so the arrow reads as turning back.
    t.FillPolygon(std::array<Vec2, 3>{tip + Vec2{-14, -8}, tip + Vec2{10, -14}, tip + Vec2{4, 12}},
                  Color::White());
}

void FilmScreen(Texture& t, Vec2 c) {
    t.FillRoundedRect(c + Vec2{-30, -20}, c + Vec2{30, 22}, 6, Color::White());
    t.FillPolygon(std::array<Vec2, 3>{c + Vec2{-8, -10}, c + Vec2{12, 1}, c + Vec2{-8, 12}},
                  Color::Rgb(0x7a3fc4));
}

TexturePtr MakeIconButton(MenuIcon icon) {
    auto t = std::make_shared<Texture>(128, 128);
    const Vec2 c{64, 64};
    switch (icon) {
        case MenuIcon::SoundOn:
            PaintDisc(*t, Color::Rgb(0x2f9be0));
            t->FillPolygon(Speaker(c + Vec2{-2, 0}), Color::White());
            SoundWaves(*t, c);
            break;
        case MenuIcon::SoundOff:
            PaintDisc(*t, Color::Rgb(0x7a8198));
            t->FillPolygon(Speaker(c + Vec2{-2, 0}), Color::White());
            t->Line(c + Vec2{12, -14}, c + Vec2{36, 14}, 7.0f, Color::Rgb(0xff6a6a));
            t->Line(c + Vec2{12, 14}, c + Vec2{36, -14}, 7.0f, Color::Rgb(0xff6a6a));
            break;
        case MenuIcon::Rate:
            PaintDisc(*t, Color::Rgb(0xf5a623));
            t->FillPolygon(Texture::StarPoints(c + Vec2{0, 3}, 34, 15, 5), Color::White());
            break;
        case MenuIcon::Leaderboard:
            PaintDisc(*t, Color::Rgb(0x10a69a));
            Podium(*t, c + Vec2{0, 4});
            break;
        case MenuIcon::Reset:
            PaintDisc(*t, Color::Rgb(0xe8434a));
            TurningArrow(*t, c);
            break;
        case MenuIcon::Video:
            PaintDisc(*t, Color::Rgb(0xa852e0));
            FilmScreen(*t, c);
            break;
        case MenuIcon::Help:
            PaintDisc(*t, Color::Rgb(0x3f7fe0));
            QuestionMark(*t, c + Vec2{0, 2}, 64.0f, 10.0f, Color::White());
            break;
    }
    return t;
}

TexturePtr MakePlaque() {
    auto t = std::make_shared<Texture>(256, 96);
    t->FillRoundedRect({1, 1}, {255, 95}, 26, Color::Rgb(0x0b1030).WithAlpha(0.55f));
    t->StrokeRoundedRect({1, 1}, {255, 95}, 26, 3, Color::White().WithAlpha(0.25f));
    return t;
}

TexturePtr MakeDialogPanel() {
    auto t = std::make_shared<Texture>(256, 256);
    t->FillRoundedRect({2, 6}, {254, 254}, 30, kEdge.WithAlpha(0.5f));
    t->FillRoundedRect({2, 2}, {254, 250}, 30, Color::Rgb(0x2a3160));
    t->StrokeRoundedRect({2, 2}, {254, 250}, 30, 4, Color::Rgb(0x8fa0ff).WithAlpha(0.6f));
    return t;
}

TexturePtr MakeGiftRays() {
    auto t = std::make_shared<Texture>(256, 256);
    const Vec2 c{128, 128};
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kRays;
        // Rays 14 degrees wide stand 30 apart, which leaves gaps of 16.
        t->FillPolygon(std::array<Vec2, 3>{c, Polar(c, 126, a - 7.0f), Polar(c, 126, a + 7.0f)},
                       Color::Rgb(0xffe27a).WithAlpha(0.45f));
    }
    t->SoftSpot(c, 80, Color::Rgb(0xfff3b0).WithAlpha(0.8f));
    return t;
}

TexturePtr MakeLevelCell(LevelCellLook look) {
    auto t = std::make_shared<Texture>(128, 128);
    const Vec2 c{64, 64};
    switch (look) {
        case LevelCellLook::Passed:
            PaintDisc(*t, Color::Rgb(0x3dbe5e));
            break;
        case LevelCellLook::Reached:
            // The glow has to come before the disc: with radius 64 against the disc's 60 it shows
            // only as a narrow halo outside the rim.
            t->SoftSpot(c, 64, Color::Rgb(0xffe27a).WithAlpha(0.9f));
            PaintDisc(*t, Color::Rgb(0xf5a623));
            t->Ring(c, 56, 4, Color::White());
            break;
        case LevelCellLook::Ahead:
            PaintDisc(*t, Color::Rgb(0x5c6380));
            break;
    }
    return t;
}

TexturePtr MakeMapPathDot() {
    auto t = std::make_shared<Texture>(32, 32);
    t->FillCircle({16, 16}, 14, Color::White().WithAlpha(0.8f));
    return t;
}

}  // namespace

// The menu's pictures are kept only while the menu uses them: a game does not hold them.
std::vector<TexturePtr> MenuSkies() {
    static std::array<KeptSlot, 3> kept;
    return {WhileUsed(kept[0], MakeDaySky), WhileUsed(kept[1], MakeSunsetSky),
            WhileUsed(kept[2], MakeNightSky)};
}

std::vector<TexturePtr> MenuGrounds() {
    static std::array<KeptSlot, 3> kept;
    return {WhileUsed(kept[0], MakeHills), WhileUsed(kept[1], MakeDunes),
            WhileUsed(kept[2], MakeSnow)};
}

TexturePtr PlayButton() {
    static KeptSlot kept;
    return WhileUsed(kept, MakePlayButton);
}

TexturePtr PillButton(Pill pill) {
    static std::array<KeptSlot, 2> kept;
    // The slot is chosen by the numeric value of pill, so Pill may hold only the values 0 and 1; a
    // third kind needs a larger array and a colour of its own, since all but Red come out grey.
    return WhileUsed(kept[static_cast<size_t>(pill)], [pill] {
        auto t = std::make_shared<Texture>(256, 96);
        PaintPill(*t, pill == Pill::Red ? Color::Rgb(0xe8434a) : Color::Rgb(0x6b7391));
        return TexturePtr(t);
    });
}

TexturePtr IconButton(MenuIcon icon) {
    // One slot for each of the seven cases of MakeIconButton. A further icon needs a case there
    // and a slot here, or the index would run past the end.
    static std::array<KeptSlot, 7> kept;
    return WhileUsed(kept[static_cast<size_t>(icon)], [icon] { return MakeIconButton(icon); });
}

TexturePtr Plaque() {
    static KeptSlot kept;
    return WhileUsed(kept, MakePlaque);
}

TexturePtr DialogPanel() {
    static KeptSlot kept;
    return WhileUsed(kept, MakeDialogPanel);
}

TexturePtr GiftRays() {
    static KeptSlot kept;
    return WhileUsed(kept, MakeGiftRays);
}

TexturePtr LevelCell(LevelCellLook look) {
    // The index is the value of look; the three slots match the three cases of MakeLevelCell.
    static std::array<KeptSlot, 3> kept;
    return WhileUsed(kept[static_cast<size_t>(look)], [look] { return MakeLevelCell(look); });
}

TexturePtr MapPathDot() {
    static KeptSlot kept;
    return WhileUsed(kept, MakeMapPathDot);
}

}  // namespace twofold::art
