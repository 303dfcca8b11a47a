// Drawing triangle lists into pictures, by the rules of SDL's software renderer.
#include "platform/sdl/TrianglePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/sdl/DrawList.h"

namespace engine::sdl {
namespace {

// Corners are kept in half pixels, so that pixel centres fall on whole numbers.
constexpr int kHalves = 1;

struct Point {
    int x = 0;
    int y = 0;
};

// A corner's place cut to whole pixels as the renderer cuts it (towards zero). Corners far
// outside any target are held at a distance that keeps every sum in range, and one that is
// not a number at the origin.
int Whole(float v) {
    constexpr float kFar = 1 << 20;
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -kFar, kFar)) : 0;
}

// The texel a texture coordinate (0 to 1) falls on before the far corner is drawn in.
int TexelOf(float coordinate, int texels) {
    const float c = std::isfinite(coordinate) ? std::clamp(coordinate, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(c * static_cast<float>(texels));
}

int64_t Cross(Point a, Point b, int x, int y) {
    return int64_t{b.x - a.x} * (y - a.y) - int64_t{b.y - a.y} * (x - a.x);
}

// n / d rounded down, for d > 0. Divided in doubles, far cheaper than a 64-bit integer
// division and off by a few at worst for these magnitudes; whole-number steps settle it.
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
    while (q * d > n)
        --q;
    while ((q + 1) * d <= n)
        ++q;
    return q;
}

// The whole part of n / d (d > 0) as n grows by fixed steps, kept without dividing again.
class Quotient {
public:
    // A step of n, split once into its whole part and remainder.
    struct Step {
        Step(int64_t step, int64_t d) : whole(FloorDiv(step, d)), rest(step - whole * d) {}
        int64_t whole;
        int64_t rest;
    };

    Quotient(int64_t n, int64_t d) : d_(d), q_(FloorDiv(n, d)), r_(n - q_ * d) {}
    int64_t value() const { return q_; }
    // Without a branch: whether the remainder carries follows no pattern a predictor learns.
    void Add(const Step& step) {
        r_ += step.rest;
        const int64_t carry = r_ >= d_ ? 1 : 0;
        q_ += step.whole + carry;
        r_ -= carry * d_;
    }

private:
    int64_t d_;
    int64_t q_;
    int64_t r_;
};

// Whether the edge from a to b is a top or a left edge, whose pixel centres are inside.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

struct Rgba {
    int r = 255;
    int g = 255;
    int b = 255;
    int a = 255;
};

// Lays the source over what a pixel holds; both have unmultiplied colours.
Uint32 Over(Rgba s, Uint32 under) {
    const int ua = static_cast<int>(under >> 24);
    if (ua == 0 || s.a == 255) {
        return (Uint32(s.a) << 24) | (Uint32(s.r) << 16) | (Uint32(s.g) << 8) | Uint32(s.b);
    }
    const int kept = ua * (255 - s.a) / 255;
    const int a = s.a + kept;
    if (a == 0) return 0;
    auto mix = [&](int source, int shift) {
        const int below = static_cast<int>((under >> shift) & 0xFF);
        return Uint32((source * s.a + below * kept) / a) << shift;
    };
    return (Uint32(a) << 24) | mix(s.r, 16) | mix(s.g, 8) | mix(s.b, 0);
}

// One triangle into the pixels of `area`, clipped to the target.
void DrawTriangle(const Texture* texels, const SDL_Vertex* v, const SDL_Rect& area, int targetWidth,
                  int targetHeight, std::vector<Uint32>& pixels) {
    const int texW = texels != nullptr ? texels->width() : 1;
    const int texH = texels != nullptr ? texels->height() : 1;
    Point d[3];
    Point s[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = {Whole(v[i].position.x) << kHalves, Whole(v[i].position.y) << kHalves};
        s[i] = {TexelOf(v[i].tex_coord.x, texW), TexelOf(v[i].tex_coord.y, texH)};
    }
    int64_t areaTwice = Cross(d[0], d[1], d[2].x, d[2].y);
    if (areaTwice == 0) return;
    const bool clockwise = areaTwice > 0;
    areaTwice = std::llabs(areaTwice);

    const int minX = std::min({d[0].x, d[1].x, d[2].x});
    const int maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y});
    const int maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int x0 = std::max({minX >> kHalves, 0, area.x});
    const int y0 = std::max({minY >> kHalves, 0, area.y});
    const int x1 =
        std::min({(minX >> kHalves) + ((maxX - minX) >> kHalves), targetWidth, area.x + area.w});
    const int y1 =
        std::min({(minY >> kHalves) + ((maxY - minY) >> kHalves), targetHeight, area.y + area.h});
    if (x1 <= x0 || y1 <= y0) return;

    // Texel coordinates reach their largest value at the far corner: that one is the last
    // texel, not one past it.
    const int sMaxX = std::max({s[0].x, s[1].x, s[2].x});
    const int sMaxY = std::max({s[0].y, s[1].y, s[2].y});
    const bool wide = sMaxX > std::min({s[0].x, s[1].x, s[2].x});
    const bool tall = sMaxY > std::min({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        if (wide && p.x == sMaxX) --p.x;
        if (tall && p.y == sMaxY) --p.y;
    }

    const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
    auto same = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const bool uniform = same(c[0], c[1]) && same(c[1], c[2]);
    const Rgba tint{c[0].r, c[0].g, c[0].b, c[0].a};
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const Rgba8* texel0 = texels != nullptr ? texels->pixels().data() : nullptr;
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1,
                         TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    const int64_t sign = clockwise ? 1 : -1;
    // How the three edge values change one pixel to the right and one row down.
    const int64_t stepX[3] = {sign * (d[1].y - d[2].y) * 2, sign * (d[2].y - d[0].y) * 2,
                              sign * (d[0].y - d[1].y) * 2};
    const int64_t stepY[3] = {sign * (d[2].x - d[1].x) * 2, sign * (d[0].x - d[2].x) * 2,
                              sign * (d[1].x - d[0].x) * 2};
    const int64_t su[2] = {s[0].x - s[2].x, s[1].x - s[2].x};
    const int64_t sv[2] = {s[0].y - s[2].y, s[1].y - s[2].y};
    const Quotient::Step uRight(stepX[0] * su[0] + stepX[1] * su[1], areaTwice);
    const Quotient::Step vRight(stepX[0] * sv[0] + stepX[1] * sv[1], areaTwice);
    const Quotient::Step uLeft(-(stepX[0] * su[0] + stepX[1] * su[1]), areaTwice);
    const Quotient::Step vLeft(-(stepX[0] * sv[0] + stepX[1] * sv[1]), areaTwice);
    const Quotient::Step uDown(stepY[0] * su[0] + stepY[1] * su[1], areaTwice);
    const Quotient::Step vDown(stepY[0] * sv[0] + stepY[1] * sv[1], areaTwice);
    // Colours that differ from corner to corner are divided in doubles: exact for these
    // magnitudes, and far cheaper than 64-bit integer division.
    const double whole = static_cast<double>(areaTwice);

    const int px0 = (x0 << kHalves) + 1;
    const int py0 = (y0 << kHalves) + 1;
    int64_t rowW[3] = {sign * Cross(d[1], d[2], px0, py0), sign * Cross(d[2], d[0], px0, py0),
                       sign * Cross(d[0], d[1], px0, py0)};
    // Where each edge lets a row start (edges rising to the right) or makes it end (falling),
    // as quotients stepped from row to row.
    std::optional<Quotient> bound[3];
    std::optional<Quotient::Step> boundDown[3];
    for (int i = 0; i < 3; ++i) {
        if (stepX[i] == 0) continue;
        const int64_t by = stepX[i] > 0 ? stepX[i] : -stepX[i];
        bound[i].emplace(rowW[i] + bias[i], by);
        boundDown[i].emplace(stepY[i], by);
    }
    // The texel under the row's first pixel, at column `at` of the row, stepped from row to
    // row and along it to where the next row starts.
    Quotient rowU(rowW[0] * su[0] + rowW[1] * su[1] + s[2].x * areaTwice, areaTwice);
    Quotient rowV(rowW[0] * sv[0] + rowW[1] * sv[1] + s[2].y * areaTwice, areaTwice);
    int64_t at = 0;
    for (int y = y0; y < y1; ++y) {
        int64_t first = 0;
        int64_t last = x1 - x0;
        for (int i = 0; i < 3; ++i) {
            if (stepX[i] > 0) {
                first = std::max(first, -bound[i]->value());
            } else if (stepX[i] < 0) {
                last = std::min(last, bound[i]->value() + 1);
            } else if (rowW[i] + bias[i] < 0) {
                last = first;
            }
        }
        int64_t w[3] = {rowW[0] + first * stepX[0], rowW[1] + first * stepX[1],
                        rowW[2] + first * stepX[2]};
        for (int i = 0; i < 3; ++i) {
            rowW[i] += stepY[i];
            if (bound[i]) bound[i]->Add(*boundDown[i]);
        }
        if (last <= first) {
            rowU.Add(uDown);
            rowV.Add(vDown);
            continue;
        }
        for (; at < first; ++at) {
            rowU.Add(uRight);
            rowV.Add(vRight);
        }
        for (; at > first; --at) {
            rowU.Add(uLeft);
            rowV.Add(vLeft);
        }
        // Inside, every edge value is at least 0, so the texel sums never go below 0.
        Quotient tx = rowU;
        Quotient ty = rowV;
        rowU.Add(uDown);
        rowV.Add(vDown);
        Uint32* row = pixels.data() + static_cast<size_t>(y - area.y) * static_cast<size_t>(area.w);
        Uint32* pixel = row + (x0 + first - area.x);
        if (uniform) {
            // One colour: only the texel changes along the row.
            for (int64_t k = first; k < last; ++k, ++pixel) {
                const Rgba8 t = texel0 != nullptr
                                    ? texel0[std::clamp<int64_t>(ty.value(), 0, texH - 1) * texW +
                                             std::clamp<int64_t>(tx.value(), 0, texW - 1)]
                                    : Rgba8{255, 255, 255, 255};
                tx.Add(uRight);
                ty.Add(vRight);
                if (t.a == 0) continue;
                const Rgba drawn = white ? Rgba{t.r, t.g, t.b, t.a}
                                         : Rgba{t.r * tint.r / 255, t.g * tint.g / 255,
                                                t.b * tint.b / 255, t.a * tint.a / 255};
                if (drawn.a > 0) *pixel = Over(drawn, *pixel);
            }
            continue;
        }
        for (int64_t k = first; k < last; ++k, ++pixel) {
            Rgba texel;
            if (texel0 != nullptr) {
                const Rgba8 t = texel0[std::clamp<int64_t>(ty.value(), 0, texH - 1) * texW +
                                       std::clamp<int64_t>(tx.value(), 0, texW - 1)];
                texel = {t.r, t.g, t.b, t.a};
            }
            auto shaded = [&](Uint8 SDL_Color::*channel) {
                return static_cast<int>((static_cast<double>(w[0]) * (c[0].*channel) +
                                         static_cast<double>(w[1]) * (c[1].*channel) +
                                         static_cast<double>(w[2]) * (c[2].*channel)) /
                                        whole);
            };
            const Rgba shade{shaded(&SDL_Color::r), shaded(&SDL_Color::g), shaded(&SDL_Color::b),
                             shaded(&SDL_Color::a)};
            const Rgba drawn{texel.r * shade.r / 255, texel.g * shade.g / 255,
                             texel.b * shade.b / 255, texel.a * shade.a / 255};
            if (drawn.a > 0) *pixel = Over(drawn, *pixel);
            tx.Add(uRight);
            ty.Add(vRight);
            for (int i = 0; i < 3; ++i)
                w[i] += stepX[i];
        }
    }
}

}  // namespace

Picture TrianglePictures::Get(const Texture* texels, uint64_t texelsKey,
                              std::span<const SDL_Vertex> vertices, int targetWidth,
                              int targetHeight) {
    const size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return {};
    // The whole pixels the corners span, as the renderer cuts them, inside the target.
    int x0 = targetWidth;
    int y0 = targetHeight;
    int x1 = 0;
    int y1 = 0;
    for (size_t i = 0; i < count; ++i) {
        const int x = Whole(vertices[i].position.x);
        const int y = Whole(vertices[i].position.y);
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, targetWidth);
    y1 = std::min(y1, targetHeight);
    if (x1 <= x0 || y1 <= y0) return {};
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};

    KeyHash hash;
    hash.Add(texelsKey);
    hash.Add(area);
    for (size_t i = 0; i < count; ++i) {
        hash.Add(vertices[i].position);
        hash.Add(vertices[i].color);
        hash.Add(vertices[i].tex_coord);
    }
    const uint64_t key = hash.value();
    if (const Picture* kept = kept_.Find(key)) return *kept;

    pixels_.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), 0);
    for (size_t i = 0; i < count; i += 3)
        DrawTriangle(texels, &vertices[i], area, targetWidth, targetHeight, pixels_);
    return kept_.Make(key, std::move(pixels_), area);
}

}  // namespace engine::sdl
