// Colour and geometry helpers shared by the pictures painted in code.
#include "scenes/PaintHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace twofold::art {

using engine::Color;
using engine::Vec2;

Color Mix(Color a, Color b, float t) {
    return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
            engine::Lerp(a.a, b.a, t)};
}

Color Lighter(Color c, float t) {
    // The white target takes the alpha of c, so Mix blends two equal alphas and a translucent
    // colour stays as translucent as it was. Darker does the same with black.
    return Mix(c, Color::White().WithAlpha(c.a), t);
}

Color Darker(Color c, float t) {
    return Mix(c, Color::Black().WithAlpha(c.a), t);
}

engine::Rgba8 Rgba(Color c) {
    // Channels must lie within 0 to 1: 0.5 gives 127.5 and rounds to 128, but 2.0 would give 510
    // and wrap to 254 in the cast.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Gradient(engine::Texture& t, std::initializer_list<Color> stops) {
    const std::vector<Color> colours(stops);
    // The number of gaps between stops. The subtraction is unsigned, so the list must not be
    // empty.
    const float spans = static_cast<float>(colours.size() - 1);
    for (int y = 0; y < t.height(); ++y) {
        // Samples the middle of the row. With three stops and four rows, row 2 gives 2.5 / 4 * 2 =
        // 1.25, a quarter of the way from the second stop to the third.
        const float f = (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height()) * spans;
        // Capped so that i + 1 is still a stop, even if rounding brings f up to the last one.
        const auto i = std::min(static_cast<size_t>(f), colours.size() - 2);
        const engine::Rgba8 c = Rgba(Mix(colours[i], colours[i + 1], f - static_cast<float>(i)));
        for (int x = 0; x < t.width(); ++x)
            t.SetPixel(x, y, c);
    }
}

Vec2 Polar(Vec2 centre, float radius, float degrees) {
    const float a = degrees * engine::kDegToRad;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

void Arc(engine::Texture& t, Vec2 centre, float radius, float fromDegrees, float toDegrees,
         float width, Color color) {
    // About one piece for every 4 degrees, and at least two. The absolute value lets an arc run
    // backwards too; 185 to 420 degrees gives 58 pieces.
    const int pieces = std::max(2, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 4.0f));
    for (int i = 0; i < pieces; ++i) {
        const float a0 = engine::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / pieces);
        // The same formula as a0 with i + 1, so each piece ends exactly where the next begins.
        const float a1 = engine::Lerp(fromDegrees, toDegrees, static_cast<float>(i + 1) / pieces);
        t.Line(Polar(centre, radius, a0), Polar(centre, radius, a1), width, color);
    }
}

void QuestionMark(engine::Texture& t, engine::Vec2 centre, float height, float width,
                  engine::Color color) {
    // The hook: an arc from the left round over the top to the lower right, then the stem
    // down to the middle, and the dot under it.
    const float h = height * 0.5f;
    // Image y points down, so the negative offset lifts the hook above centre. For a height of
    // 100, h is 50, the hook's centre sits 21 above and its radius is 17.
    const engine::Vec2 hook = centre + engine::Vec2{0.0f, -0.42f * h};
    const float radius = 0.34f * h;
    // 420 degrees is the same direction as 60, but written this way the sweep rises through 270,
    // the top. Going from 185 to 60 would pass through 90, the bottom.
    Arc(t, hook, radius, 185.0f, 420.0f, width, color);
    // Must use the arc's end angle, so that the stem starts where the hook stops.
    const engine::Vec2 turn = Polar(hook, radius, 420.0f);
    const engine::Vec2 stem = centre + engine::Vec2{0.0f, 0.08f * h};
    t.Line(turn, stem, width, color);
    t.Line(stem, centre + engine::Vec2{0.0f, 0.3f * h}, width, color);
    t.FillCircle(centre + engine::Vec2{0.0f, 0.72f * h}, width * 0.7f, color);
}

}  // namespace twofold::art
