// Images made in code: pixels, ids and the anti-aliased painting helpers.
#include "platform/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/MathUtil.h"

namespace engine {
namespace {

// Paints images in code. Most shapes measure each pixel centre's signed distance to their edge,
// turn it into coverage and pass that to Blend, while ForEachPixel limits the work to the shape's
// box inside the image; polygons gather their coverage by scanlines instead. Blend leaves version_
// alone, so the painters raise it themselves before they draw. Every texture, copies included,
// takes its own id from one atomic counter.
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

uint8_t ToByte(float v) {
    // Clamped first so the cast cannot wrap; 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// The share of a pixel covered by a shape whose signed distance at the pixel's centre is d
// (negative inside): a one-pixel ramp across the edge.
float Coverage(float signedDistance) {
    // A centre on the edge gives 0.5, half a pixel inside gives 1 and half a pixel outside gives
    // 0.
    return Clamp01(0.5f - signedDistance);
}

// Clamping the projection to the segment makes points past an end measure to that end, which
// rounds the ends of lines. A segment of no length counts as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    const float t = len2 > 0.0f ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Measures to the rectangle shrunk by the radius, then takes the radius off. For a square from 0
// to 10 with radius 2, the point (10, 5) gives 0 and the middle gives -5. Needs min not above max,
// as std::clamp requires ordered bounds.
float RoundedRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 q{std::fabs(p.x - centre.x) - (half.x - r),
                 std::fabs(p.y - centre.y) - (half.y - r)};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

// The pixel count uses the clamped members, so these must be declared ahead of pixels_. At least
// one pixel exists even for a size of 0.
Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(NextTextureId()),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Texture::Texture(int width, int height, std::vector<Rgba8> pixels) : Texture(width, height) {
    // A list that is too short is filled up with default pixels and one that is too long is cut,
    // so Index stays within the buffer.
    pixels.resize(pixels_.size());
    pixels_ = std::move(pixels);
}

// The copy can be painted separately, so it gets a new id; version_ is not carried over.
Texture::Texture(const Texture& other)
    : width_(other.width_), height_(other.height_), id_(NextTextureId()), pixels_(other.pixels_) {}

void Texture::SetPixel(int x, int y, Rgba8 value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = value;
    ++version_;
}

void Texture::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = Clamp01(color.a * coverage);
    // Leaving here also keeps oa above 0 for the division in mix.
    if (sa <= 0.0f) return;
    Rgba8& d = pixels_[Index(x, y)];
    const float da = static_cast<float>(d.a) / 255.0f;
    const float keep = da * (1.0f - sa);
    const float oa = sa + keep;
    auto mix = [&](float s, uint8_t dc) {
        return (s * sa + static_cast<float>(dc) / 255.0f * keep) / oa;
    };
    d = {ToByte(mix(color.r, d.r)), ToByte(mix(color.g, d.g)), ToByte(mix(color.b, d.b)),
         ToByte(oa)};
}

// Hands paint the pixel's indices and its centre, so pixel 3 is measured at 3.5. A box wholly
// outside the image gives empty loops.
template <class Paint>
void Texture::ForEachPixel(Vec2 min, Vec2 max, Paint&& paint) {
    ++version_;
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            paint(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
}

void Texture::Clear(Color color) {
    ++version_;
    std::fill(pixels_.begin(), pixels_.end(),
              Rgba8{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

void Texture::FillCircle(Vec2 centre, float radius, Color color) {
    // With the same colour at both ends the gradient is flat and the focus has no effect.
    FillCircleGradient(centre, radius, color, color, centre);
}

void Texture::FillCircleGradient(Vec2 centre, float radius, Color inner, Color outer, Vec2 focus) {
    // One pixel more than the radius, so the soft edge, which reaches half a pixel outside, is not
    // cut off.
    const Vec2 reach{radius + 1.0f, radius + 1.0f};
    // No point of the circle is farther than this from the focus, so t stays within 1 inside it.
    // With radius 10 and the focus 4 off centre, span is 14.
    const float span = radius + Vec2::Distance(focus, centre);
    ForEachPixel(centre - reach, centre + reach, [&](int x, int y, Vec2 p) {
        const float cover = Coverage(Vec2::Distance(p, centre) - radius);
        if (cover <= 0.0f) return;
        const float t = span > 0.0f ? Vec2::Distance(p, focus) / span : 0.0f;
        Blend(x, y, Mix(inner, outer, t), cover);
    });
}

void Texture::SoftSpot(Vec2 centre, float radius, Color color) {
    if (radius <= 0.0f) return;
    const Vec2 reach{radius, radius};
    ForEachPixel(centre - reach, centre + reach, [&](int x, int y, Vec2 p) {
        const float d = Vec2::Distance(p, centre) / radius;
        if (d >= 1.0f) return;
        // Falls smoothly from 1 at the centre through about 0.56 at half the radius to 0 at the
        // rim, so the box needs no extra pixel.
        const float fade = (1.0f - d * d) * (1.0f - d * d);
        Blend(x, y, color, fade);
    });
}

// The thickness is centred on the radius: radius 10 and thickness 4 cover distances 8 to 12.
void Texture::Ring(Vec2 centre, float radius, float thickness, Color color) {
    const float half = thickness * 0.5f;
    const Vec2 reach{radius + half + 1.0f, radius + half + 1.0f};
    ForEachPixel(centre - reach, centre + reach, [&](int x, int y, Vec2 p) {
        const float d = std::fabs(Vec2::Distance(p, centre) - radius) - half;
        Blend(x, y, color, Coverage(d));
    });
}

void Texture::FillRoundedRect(Vec2 min, Vec2 max, float cornerRadius, Color color) {
    const Vec2 pad{1.0f, 1.0f};
    ForEachPixel(min - pad, max + pad, [&](int x, int y, Vec2 p) {
        Blend(x, y, color, Coverage(RoundedRectDistance(p, min, max, cornerRadius)));
    });
}

// The stroke lies wholly inside the rectangle. With thickness 3, a point 1.5 inside the edge gets
// min(1, 1), while one 5 inside gets 0 from the second term.
void Texture::StrokeRoundedRect(Vec2 min, Vec2 max, float cornerRadius, float thickness,
                                Color color) {
    const Vec2 pad{1.0f, 1.0f};
    ForEachPixel(min - pad, max + pad, [&](int x, int y, Vec2 p) {
        const float d = RoundedRectDistance(p, min, max, cornerRadius);
        // Inside the shape and less than thickness from its edge.
        Blend(x, y, color, std::min(Coverage(d), Coverage(-d - thickness)));
    });
}

// The ends are round and reach half the width beyond from and to.
void Texture::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float half = width * 0.5f;
    const Vec2 reach{half + 1.0f, half + 1.0f};
    const Vec2 lo{std::min(from.x, to.x), std::min(from.y, to.y)};
    const Vec2 hi{std::max(from.x, to.x), std::max(from.y, to.y)};
    ForEachPixel(lo - reach, hi + reach, [&](int x, int y, Vec2 p) {
        Blend(x, y, color, Coverage(SegmentDistance(p, from, to) - half));
    });
}

// Uses the non-zero winding rule, so areas where an outline overlaps itself in the same direction
// stay filled. The last point joins the first, and the points may run either way round.
void Texture::FillPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    ++version_;
    // Scanlines: four sub-rows a pixel row, with exact coverage across each span.
    constexpr int kSubRows = 4;
    float top = points[0].y;
    float bottom = points[0].y;
    for (Vec2 p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<float> row(static_cast<size_t>(width_));
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    for (int y = y0; y <= y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            // Samples at 0.125, 0.375, 0.625 and 0.875 of the pixel row.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2 a = points[i];
                const Vec2 b = points[(i + 1) % points.size()];
                // Counting a point on the scanline as one side only makes a corner there cross
                // once. It also skips level edges, which would divide by zero below.
                if ((a.y <= sy) == (b.y <= sy)) continue;
                const float t = (sy - a.y) / (b.y - a.y);
                crossings.push_back({a.x + (b.x - a.x) * t, b.y > a.y ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                if (winding == 0) continue;
                // Clipping to the image keeps px a valid index into row.
                const float sx0 = std::max(crossings[i].x, 0.0f);
                const float sx1 = std::min(crossings[i + 1].x, static_cast<float>(width_));
                for (int px = static_cast<int>(std::floor(sx0)); static_cast<float>(px) < sx1;
                     ++px) {
                    const float lo = std::max(sx0, static_cast<float>(px));
                    const float hi = std::min(sx1, static_cast<float>(px + 1));
                    // A span from 2.25 to 4.5 adds 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel
                    // 4, each divided by 4.
                    if (hi > lo) row[static_cast<size_t>(px)] += (hi - lo) / kSubRows;
                }
            }
        }
        // Blended once per pixel after all sub-rows are summed; blending each sub-row alone would
        // not add up to full cover. The cap takes off rounding above 1.
        for (int x = 0; x < width_; ++x) {
            if (row[static_cast<size_t>(x)] > 0.0f)
                Blend(x, y, color, std::min(row[static_cast<size_t>(x)], 1.0f));
        }
    }
}

void Texture::Dots(int count, float radius, Color color) {
    if (count < 1) return;
    // Each dot sits in the middle of its equal share: width 90 and 3 dots give centres at 15, 45
    // and 75.
    const float step = static_cast<float>(width_) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        FillCircle({step * (static_cast<float>(i) + 0.5f), static_cast<float>(height_) * 0.5f},
                   radius, color);
    }
}

// Outer and inner corners take turns, so 5 tips give 10 points 36 degrees apart. At rotation 0 the
// first tip points towards smaller y. Fewer than 2 tips give an empty list, which FillPolygon
// ignores.
std::vector<Vec2> Texture::StarPoints(Vec2 centre, float outerRadius, float innerRadius, int tips,
                                      float rotationDegrees) {
    std::vector<Vec2> out;
    if (tips < 2) return out;
    const int corners = tips * 2;
    for (int i = 0; i < corners; ++i) {
        const float angle =
            (rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(tips)) *
            kDegToRad;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        out.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
    }
    return out;
}

const std::shared_ptr<const Texture>& Texture::White() {
    // Made once on first use and shared as const, so no caller can paint on it through this
    // pointer.
    static const std::shared_ptr<const Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->Clear(Color::White());
        return t;
    }();
    return white;
}

}  // namespace engine
