// The polyline mesh: rectangles cut into tile-length pieces, wedges at the bends.
#include "platform/LineMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/MathUtil.h"

namespace engine {
namespace {

// A long line with a tiny tile would make millions of pieces; beyond this the tile grows.
constexpr float kMaxPieces = 4096.0f;

Vec2 LeftNormal(Vec2 from, Vec2 to) {
    const Vec2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<Vertex> BuildLineMesh(std::span<const Vec2> points, float width, float tileLength,
                                  float offset, Color color) {
    std::vector<Vec2> distinct;
    std::vector<Vertex> out;
    BuildLineMesh(points, width, tileLength, offset, color, distinct, out);
    return out;
}

void BuildLineMesh(std::span<const Vec2> input, float width, float tileLength, float offset,
                   Color color, std::vector<Vec2>& points, std::vector<Vertex>& out) {
    points.clear();
    out.clear();
    for (Vec2 p : input) {
        if (points.empty() || Vec2::SqrDistance(points.back(), p) > 1e-12f) points.push_back(p);
    }
    if (points.size() < 2 || width <= 0.0f) return;

    const float half = width * 0.5f;
    float total = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        total += Vec2::Distance(points[i], points[i + 1]);
    float tile = tileLength > 0.0f ? tileLength : total;
    tile = std::max(tile, total / kMaxPieces);
    // Only the fraction of the offset matters; dropping the whole tiles keeps precision when
    // a scrolling offset grows large.
    const float shift = offset - std::floor(offset);

    // The wedge on the outer side of the bend at b, coloured with the texture's column there.
    auto closeBend = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 side, float at) {
        const float turn = Cross((b - a).Normalized(), (c - b).Normalized());
        if (std::fabs(turn) < 1e-4f) return;
        // Turning left opens the right side (v = 1), turning right the left side.
        const float outer = turn > 0.0f ? -1.0f : 1.0f;
        const float v = turn > 0.0f ? 1.0f : 0.0f;
        const float u = at / tile + shift;
        const float column = std::clamp(u - std::floor(u), 0.0f, 1.0f);
        const Vec2 nextSide = LeftNormal(b, c) * half;
        out.insert(out.end(),
                   {Vertex{b, {column, 0.5f}, color}, Vertex{b + side * outer, {column, v}, color},
                    Vertex{b + nextSide * outer, {column, v}, color}});
    };

    float start = 0.0f;  // distance along the line where the segment begins
    for (size_t seg = 0; seg + 1 < points.size(); ++seg) {
        const Vec2 a = points[seg];
        const Vec2 b = points[seg + 1];
        const Vec2 side = LeftNormal(a, b) * half;
        const float length = Vec2::Distance(a, b);
        const float end = start + length;
        // Tile k covers u from k to k + 1, that is distances (k - shift) * tile onwards.
        const float uStart = start / tile + shift;
        const float uEnd = end / tile + shift;
        const auto kFirst = static_cast<long>(std::floor(uStart));
        const auto kLast = static_cast<long>(std::ceil(uEnd)) - 1;
        for (long k = kFirst; k <= kLast; ++k) {
            const float u0 = std::max(uStart, static_cast<float>(k));
            const float u1 = std::min(uEnd, static_cast<float>(k + 1));
            if (u1 <= u0) continue;
            const Vec2 p0 = Lerp(a, b, ((u0 - shift) * tile - start) / length);
            const Vec2 p1 = Lerp(a, b, ((u1 - shift) * tile - start) / length);
            const float t0 = std::clamp(u0 - static_cast<float>(k), 0.0f, 1.0f);
            const float t1 = std::clamp(u1 - static_cast<float>(k), 0.0f, 1.0f);
            const Vertex l0{p0 + side, {t0, 0.0f}, color};
            const Vertex r0{p0 - side, {t0, 1.0f}, color};
            const Vertex r1{p1 - side, {t1, 1.0f}, color};
            const Vertex l1{p1 + side, {t1, 0.0f}, color};
            const Vertex mid{(p0 + p1) * 0.5f, {(t0 + t1) * 0.5f, 0.5f}, color};
            out.insert(out.end(), {mid, l0, r0, mid, r0, r1, mid, r1, l1, mid, l1, l0});
        }
        start = end;

        if (seg + 2 < points.size()) closeBend(a, b, points[seg + 2], side, end);
    }
}

}  // namespace engine
