// The game screen's controls and panels painted in code: each shared picture is made on first
// use; pictures of a given size are made for the one control that asks.
#include "scenes/HudArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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

constexpr Color kIconInk = Color::White();

// The colour of each bonus: its button, its wheel sectors.
Color BonusColor(RewardType type) {
    switch (type) {
        case RewardType::CHANGE_BUBBLE:
            return Color::Rgb(0x3fa4e8);
        case RewardType::TIME_PAUSE:
            return Color::Rgb(0x3dbe7a);
        case RewardType::BACK_TO_LAST_SHOOT:
            return Color::Rgb(0xa266e0);
        case RewardType::FIREBALL:
            return Color::Rgb(0xf0772e);
    }
    return Color::Rgb(0x888888);
}

// An arrow head at the end of an arc that runs clockwise to endDegrees.
void ArcArrowHead(Texture& t, Vec2 centre, float radius, float endDegrees, float size,
                  Color color) {
    // The tip lies on the arc itself, ahead of endDegrees. A length of size along the arc spans
    // about 57 * size / radius degrees, and 55 makes the head slightly shorter than that. On a
    // bonus button radius is 29.6 and size 8, so the tip is 14.9 degrees further on. radius must
    // not be zero.
    const Vec2 tip = Polar(centre, radius, endDegrees + size * 55.0f / radius);
    const Vec2 outer = Polar(centre, radius + size, endDegrees);
    const Vec2 inner = Polar(centre, radius - size, endDegrees);
    t.FillPolygon(std::vector<Vec2>{outer, tip, inner}, color);
}

// Turns world units into texture pixels: 0.25 units give 32. The result is at least 4, so that a
// tiny or zero size still gets a real image: 0.01 units would round to 1 and become 4.
int Pixels(float units) {
    return std::max(4, static_cast<int>(std::lround(units * kHudPixelsPerUnit)));
}

// A glossy round badge filling the image.
void Badge(Texture& t, Color base) {
    // The width alone sets the scale and the centre, so the image has to be square. At 128 pixels
    // the dark disc has radius 63 and the coloured one 58, which leaves a rim of 5 pixels.
    const float s = static_cast<float>(t.width());
    const Vec2 c{s * 0.5f, s * 0.5f};
    t.FillCircle(c, s * 0.5f - 1.0f, kEdge);
    t.FillCircleGradient(c, s * 0.5f - 6.0f, Lighter(base, 0.3f), Darker(base, 0.25f),
                         c + Vec2{-0.25f * s, -0.3f * s});
    t.SoftSpot(c + Vec2{-0.2f * s, -0.24f * s}, 0.22f * s, Color::White().WithAlpha(0.35f));
}

// --- Icons, painted about a centre with a size r (about half the icon's width) ---

void PaintChangeBubble(Texture& t, Vec2 c, float r) {
    t.FillCircle(c, r * 0.42f, kEdge);
    t.FillCircle(c, r * 0.36f, Color::Rgb(0xffe08a));
    t.SoftSpot(c + Vec2{-r * 0.12f, -r * 0.12f}, r * 0.16f, Color::White().WithAlpha(0.7f));
    // Two arrows chase each other round the bubble, over 200 to 320 and 20 to 140 degrees. That
    // leaves gaps of 60 degrees, and each head takes about 15 of them, so the arrows stay apart.
    for (float start : {200.0f, 20.0f}) {
        const float end = start + 120.0f;
        Arc(t, c, r * 0.74f, start, end, r * 0.14f, kIconInk);
        ArcArrowHead(t, c, r * 0.74f, end, r * 0.2f, kIconInk);
    }
}

void PaintClock(Texture& t, Vec2 c, float r, Color ink) {
    t.Ring(c, r * 0.78f, r * 0.16f, ink);
    t.Line(c, c + Vec2{0.0f, -r * 0.5f}, r * 0.14f, ink);
    t.Line(c, c + Vec2{r * 0.38f, 0.0f}, r * 0.14f, ink);
    t.Line(c + Vec2{0.0f, -r * 1.02f}, c + Vec2{0.0f, -r * 0.98f}, r * 0.22f, ink);
}

void PaintTimePause(Texture& t, Vec2 c, float r) {
    PaintClock(t, c + Vec2{-r * 0.12f, r * 0.06f}, r * 0.82f, kIconInk);
    // Pause bars on a dark disc at the lower right.
    const Vec2 p = c + Vec2{r * 0.52f, r * 0.5f};
    // The disc goes on after the clock and covers part of it, so the white bars stand on dark
    // ground. For r = 40 they are 6 pixels wide, with 4 between them.
    t.FillCircle(p, r * 0.38f, kEdge);
    t.FillRoundedRect(p + Vec2{-r * 0.2f, -r * 0.2f}, p + Vec2{-r * 0.05f, r * 0.2f}, r * 0.04f,
                      kIconInk);
    t.FillRoundedRect(p + Vec2{r * 0.05f, -r * 0.2f}, p + Vec2{r * 0.2f, r * 0.2f}, r * 0.04f,
                      kIconInk);
}

void PaintBackToLastShot(Texture& t, Vec2 c, float r) {
    // A curved arrow turning back to the left: an undo.
    Arc(t, c + Vec2{0.0f, r * 0.1f}, r * 0.6f, 200.0f, 400.0f, r * 0.2f, kIconInk);
    // The head belongs at 200 degrees, where the arc starts, so ArcArrowHead, which points
    // clockwise, does not fit. The first corner is the tip, to the left; centre and radius must
    // match those of the arc.
    const Vec2 end = Polar(c + Vec2{0.0f, r * 0.1f}, r * 0.6f, 200.0f);
    t.FillPolygon(
        std::vector<Vec2>{end + Vec2{-r * 0.34f, r * 0.02f}, end + Vec2{r * 0.26f, -r * 0.26f},
                          end + Vec2{r * 0.18f, r * 0.36f}},
        kIconInk);
}

void PaintFireball(Texture& t, Vec2 c, float r) {
    // A flame: an outer tongue and an inner one.
    auto flame = [&](float scale, Color color) {
        std::vector<Vec2> points;
        constexpr int kSteps = 40;
        for (int i = 0; i <= kSteps; ++i) {
            // a runs once round from the tip: y is -1 at i = 0, 1 at the bottom at i = 20, and -1
            // again at i = 40, so the last point closes the outline on the first.
            const float a = 2.0f * engine::kPi * static_cast<float>(i) / kSteps;
            // A drop pointing up, with a lick to the right near its tip.
            const float y = -std::cos(a);
            // The sign of sin(a) gives the right side, then the left. The other factor grows from
            // 0.55 at the tip to 1 at the bottom, which makes the top slimmer.
            const float width = std::sin(a) * (0.55f + 0.45f * (1.0f + y) * 0.5f);
            const float lick = y < -0.4f ? 0.18f * (y + 0.4f) : 0.0f;
            points.push_back(c + Vec2{(width * 0.62f + lick) * r * scale,
                                      (y * 0.95f + 0.1f) * r * scale + r * 0.1f});
        }
        t.FillPolygon(points, color);
    };
    // Largest first, since each flame covers the middle of the one before: what stays visible of
    // the dark one at 1.05 is a rim round the yellow one at 0.92.
    flame(1.05f, kEdge);
    flame(0.92f, Color::Rgb(0xffd24a));
    flame(0.55f, Color::Rgb(0xfff4c8));
}

void PaintIcon(Texture& t, RewardType type, Vec2 c, float r) {
    switch (type) {
        case RewardType::CHANGE_BUBBLE:
            PaintChangeBubble(t, c, r);
            break;
        case RewardType::TIME_PAUSE:
            PaintTimePause(t, c, r);
            break;
        case RewardType::BACK_TO_LAST_SHOOT:
            PaintBackToLastShot(t, c, r);
            break;
        case RewardType::FIREBALL:
            PaintFireball(t, c, r);
            break;
    }
}

// A rounded box with a dark rim, and a light sheen over its upper half when glossy.
void PaintBox(Texture& t, Color base, float corner, float rim, bool glossy) {
    const Vec2 lo{1.0f, 1.0f};
    const Vec2 hi{static_cast<float>(t.width()) - 1.0f, static_cast<float>(t.height()) - 1.0f};
    t.FillRoundedRect(lo, hi, corner, kEdge);
    // Taking the rim off the corner radius keeps the rim equally wide round the corners: a panel
    // button has 48 outside and 43 inside. The floor of 1 holds when the rim is as wide as the
    // corner or wider.
    t.FillRoundedRect(lo + Vec2{rim, rim}, hi - Vec2{rim, rim}, std::max(1.0f, corner - rim), base);
    if (!glossy) return;
    const float h = hi.y - lo.y;
    t.FillRoundedRect(lo + Vec2{rim, rim}, Vec2{hi.x - rim, lo.y + h * 0.5f},
                      std::max(1.0f, corner - rim), Color::White().WithAlpha(0.14f));
}

TexturePtr MakeBonusButton(RewardType type) {
    auto t = std::make_shared<Texture>(128, 128);
    Badge(*t, BonusColor(type));
    PaintIcon(*t, type, {64.0f, 64.0f}, 40.0f);
    return t;
}

TexturePtr MakeEmoji() {
    auto t = std::make_shared<Texture>(128, 128);
    const Vec2 c{64.0f, 64.0f};
    t->FillCircle(c, 60.0f, kEdge);
    t->FillCircleGradient(c, 55.0f, Color::Rgb(0xffe27a), Color::Rgb(0xf0a83a), c + Vec2{-16, -20});
    // Closed, sleepy eyes and a small flat mouth: nothing to offer just now.
    Arc(*t, c + Vec2{-20.0f, -8.0f}, 10.0f, 20.0f, 160.0f, 6.0f, kEdge);
    // Angles 20 to 160 pass through 90, which points down in the image, so each lid sags as a
    // closed eye does.
    Arc(*t, c + Vec2{20.0f, -8.0f}, 10.0f, 20.0f, 160.0f, 6.0f, kEdge);
    t->Line(c + Vec2{-12.0f, 24.0f}, c + Vec2{12.0f, 24.0f}, 6.0f, kEdge);
    t->SoftSpot(c + Vec2{-30.0f, 14.0f}, 11.0f, Color::Rgb(0xff7a7a).WithAlpha(0.5f));
    t->SoftSpot(c + Vec2{30.0f, 14.0f}, 11.0f, Color::Rgb(0xff7a7a).WithAlpha(0.5f));
    return t;
}

TexturePtr MakePauseButton() {
    auto t = std::make_shared<Texture>(128, 128);
    Badge(*t, Color::Rgb(0x4f5fb8));
    t->FillRoundedRect({42, 36}, {58, 92}, 5, kIconInk);
    t->FillRoundedRect({70, 36}, {86, 92}, 5, kIconInk);
    return t;
}

TexturePtr MakeClockIcon() {
    auto t = std::make_shared<Texture>(64, 64);
    t->FillCircle({32, 33}, 30, kEdge);
    t->FillCircle({32, 33}, 25, Color::Rgb(0xffc94a));
    PaintClock(*t, {32, 34}, 22, kEdge);
    return t;
}

TexturePtr MakeWarningIcon() {
    auto t = std::make_shared<Texture>(64, 64);
    const std::vector<Vec2> outer{{32, 3}, {62, 58}, {2, 58}};
    const std::vector<Vec2> inner{{32, 12}, {54, 53}, {10, 53}};
    t->FillPolygon(outer, kEdge);
    t->FillPolygon(inner, Color::Rgb(0xff5a4a));
    t->Line({32, 24}, {32, 39}, 6, kIconInk);
    t->FillCircle({32, 47}, 3.5f, kIconInk);
    return t;
}

TexturePtr MakeArrowDown() {
    auto t = std::make_shared<Texture>(64, 64);
    t->FillPolygon(std::vector<Vec2>{{10, 20}, {54, 20}, {32, 48}}, kEdge);
    t->FillPolygon(std::vector<Vec2>{{17, 24}, {47, 24}, {32, 43}}, kIconInk);
    return t;
}

TexturePtr MakeWheel() {
    constexpr int kSize = 384;
    auto t = std::make_shared<Texture>(kSize, kSize);
    const Vec2 c{kSize * 0.5f, kSize * 0.5f};
    const float r = kSize * 0.5f - 4.0f;
    t->FillCircle(c, r + 2.0f, kEdge);
    // This order fixes the prize that stands under the pointer after a turn. Turned by 100
    // degrees, the wheel shows sector 2, back to last shot; with two entries swapped the picture
    // would no longer agree with the layout in the header.
    constexpr std::array<RewardType, 4> kPrizes = {RewardType::TIME_PAUSE, RewardType::FIREBALL,
                                                   RewardType::BACK_TO_LAST_SHOOT,
                                                   RewardType::CHANGE_BUBBLE};
    for (int k = 0; k < 8; ++k) {
        // Clockwise from twelve o'clock: Polar angles start at -90.
        const float from = -90.0f + 45.0f * static_cast<float>(k);
        const float to = from + 45.0f;
        std::vector<Vec2> slice{c};
        // Twenty-five points, 1.875 degrees apart, follow the rim, so the straight edges of the
        // polygon pass for an arc. The centre, already in the list, makes the slice a wedge.
        for (int i = 0; i <= 24; ++i)
            slice.push_back(Polar(c, r - 10.0f, engine::Lerp(from, to, i / 24.0f)));
        const Color base = BonusColor(kPrizes[static_cast<size_t>(k % 4)]);
        t->FillPolygon(slice, k < 4 ? base : Darker(base, 0.15f));
        t->Line(c, Polar(c, r - 10.0f, from), 5.0f, kEdge);
        PaintIcon(*t, kPrizes[static_cast<size_t>(k % 4)], Polar(c, r * 0.64f, from + 22.5f),
                  r * 0.2f);
    }
    t->Ring(c, r - 6.0f, 10.0f, Color::Rgb(0xffd86a));
    for (int k = 0; k < 16; ++k)
        t->FillCircle(Polar(c, r - 6.0f, -90.0f + 22.5f * k), 6.0f, Color::White());
    // The hub goes on last and hides the point where the eight slices and their spokes meet.
    t->FillCircle(c, r * 0.16f, kEdge);
    t->FillCircleGradient(c, r * 0.13f, Color::Rgb(0xfff1b8), Color::Rgb(0xe0a030),
                          c + Vec2{-8, -10});
    return t;
}

TexturePtr MakeWheelPointer() {
    auto t = std::make_shared<Texture>(96, 112);
    t->FillPolygon(std::vector<Vec2>{{6, 8}, {90, 8}, {48, 108}}, kEdge);
    t->FillPolygon(std::vector<Vec2>{{16, 15}, {80, 15}, {48, 94}}, Color::Rgb(0xff5a4a));
    t->FillCircle({48, 30}, 12, Color::White().WithAlpha(0.8f));
    return t;
}

TexturePtr MakeRibbon() {
    // Laid out on a 640 x 256 grid, painted at three quarters of it.
    constexpr float k = 0.75f;
    auto t = std::make_shared<Texture>(480, 192);
    // points is a copy that comes back scaled: {636, 90} turns into {477, 67.5}. Positions, radii
    // and line widths passed without this helper have to be multiplied by k as well, or they would
    // be a third too large.
    auto at = [](std::vector<Vec2> points) {
        for (Vec2& p : points)
            p = p * k;
        return points;
    };
    const Color gold = Color::Rgb(0xf2b632);
    // Tails behind, then the band.
    t->FillPolygon(at({{4, 90}, {110, 90}, {110, 200}, {4, 200}, {40, 145}}), kEdge);
    t->FillPolygon(at({{636, 90}, {530, 90}, {530, 200}, {636, 200}, {600, 145}}), kEdge);
    t->FillPolygon(at({{14, 98}, {110, 98}, {110, 192}, {14, 192}, {48, 145}}), Darker(gold, 0.3f));
    t->FillPolygon(at({{626, 98}, {530, 98}, {530, 192}, {626, 192}, {592, 145}}),
                   Darker(gold, 0.3f));
    t->FillRoundedRect(Vec2{70, 30} * k, Vec2{570, 226} * k, 36 * k, kEdge);
    t->FillRoundedRect(Vec2{78, 38} * k, Vec2{562, 218} * k, 30 * k, Color::Rgb(0x6a3fc8));
    t->FillRoundedRect(Vec2{78, 38} * k, Vec2{562, 120} * k, 30 * k,
                       Color::White().WithAlpha(0.12f));
    t->StrokeRoundedRect(Vec2{90, 50} * k, Vec2{550, 206} * k, 22 * k, 5 * k, gold);
    return t;
}

TexturePtr MakeStar() {
    auto t = std::make_shared<Texture>(64, 64);
    t->SoftSpot({32, 32}, 30, Color::Rgb(0xfff2a8).WithAlpha(0.5f));
    t->FillPolygon(Texture::StarPoints({32, 32}, 26, 11, 5), Color::Rgb(0xffe066));
    return t;
}

}  // namespace

TexturePtr BonusButton(RewardType type) {
    // The array is read by the numeric value of type, so its entries have to keep the order of the
    // RewardType values. The first call paints all four pictures, whichever bonus it asks for.
    static const std::array<TexturePtr, 4> textures = {
        MakeBonusButton(RewardType::CHANGE_BUBBLE), MakeBonusButton(RewardType::TIME_PAUSE),
        MakeBonusButton(RewardType::BACK_TO_LAST_SHOOT), MakeBonusButton(RewardType::FIREBALL)};
    return textures[static_cast<size_t>(type)];
}

TexturePtr Emoji() {
    static const TexturePtr texture = MakeEmoji();
    return texture;
}

TexturePtr PauseButton() {
    static const TexturePtr texture = MakePauseButton();
    return texture;
}

TexturePtr ClockIcon() {
    static const TexturePtr texture = MakeClockIcon();
    return texture;
}

TexturePtr WarningIcon() {
    static const TexturePtr texture = MakeWarningIcon();
    return texture;
}

TexturePtr ArrowDown() {
    static const TexturePtr texture = MakeArrowDown();
    return texture;
}

// Nothing is kept here: each call paints a new picture, so a caller that shows the same badge
// often should hold on to it.
TexturePtr LevelBadge(Color color) {
    auto t = std::make_shared<Texture>(128, 128);
    Badge(*t, color);
    return t;
}

TexturePtr BarBack(float width, float height) {
    // The corner radius is half the height, which gives round ends, and the groove lies 3 pixels
    // inside the dark shape with a radius smaller by the same 3. A bar 0.25 units high is 32
    // pixels, with radii 16 and 13.
    auto t = std::make_shared<Texture>(Pixels(width), Pixels(height));
    const float h = static_cast<float>(t->height());
    t->FillRoundedRect({0, 0}, {static_cast<float>(t->width()), h}, h * 0.5f, kEdge);
    t->FillRoundedRect({3, 3}, {static_cast<float>(t->width()) - 3, h - 3}, h * 0.5f - 3,
                       Color::Rgb(0x0a0e24));
    return t;
}

TexturePtr BarFill(float width, float height, Color color) {
    auto t = std::make_shared<Texture>(Pixels(width), Pixels(height));
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    // The inset of 3 pixels is the one in BarBack, so a fill made at the same size lies exactly in
    // the groove and leaves its rim in view.
    t->FillRoundedRect({3, 3}, {w - 3, h - 3}, h * 0.5f - 3, color);
    t->FillRoundedRect({h * 0.3f, 5}, {w - h * 0.3f, h * 0.42f}, h * 0.15f,
                       Color::White().WithAlpha(0.35f));
    return t;
}

TexturePtr Card() {
    static const TexturePtr texture = [] {
        auto t = std::make_shared<Texture>(336, 288);
        PaintBox(*t, Color::Rgb(0x27306a), 24.0f, 4.0f, false);
        t->StrokeRoundedRect({7, 7}, {329, 281}, 18.0f, 2.0f, Color::Rgb(0x8f9cf0).WithAlpha(0.6f));
        return t;
    }();
    return texture;
}

TexturePtr PanelButton(Color color) {
    static std::map<uint32_t, TexturePtr> made;
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255.0f)); };
    // The colour is packed as red, green, blue, alpha, one byte each: an opaque 0x35b86a gives
    // 0x35b86aff. Colours that round to the same bytes share one picture. Channels have to lie
    // within 0 to 1, or their bits would spill into the neighbouring byte.
    const uint32_t key =
        byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
    // A new colour gets an empty slot from made[key], and Once is given that slot itself; std::map
    // does not move its entries when more are added, so the slots of other colours stay put.
    return Once(made[key], [color] {
        auto t = std::make_shared<Texture>(384, 96);
        PaintBox(*t, color, 48.0f, 5.0f, true);
        return TexturePtr(t);
    });
}

TexturePtr Wheel() {
    static const TexturePtr texture = MakeWheel();
    return texture;
}

TexturePtr WheelPointer() {
    static const TexturePtr texture = MakeWheelPointer();
    return texture;
}

TexturePtr Ribbon() {
    static const TexturePtr texture = MakeRibbon();
    return texture;
}

TexturePtr Star() {
    static const TexturePtr texture = MakeStar();
    return texture;
}

}  // namespace twofold::art
