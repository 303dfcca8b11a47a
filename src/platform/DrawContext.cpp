// Fill fractions built on the drawing primitives.
#include "platform/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/MathUtil.h"

namespace engine {
namespace {

// The radial cut: triangles fanned from the centre to the rectangle's edge over the swept
// angle, with a vertex wherever the sweep passes a corner.
constexpr float kNoHit = std::numeric_limits<float>::infinity();

// Splits the sweep at angle 0, at each corner inside it and at its end, then joins each
// neighbouring pair of edge points to the centre as one triangle. Direction only flips the x of
// the edge points, so the angles are the same both ways.
std::vector<Vertex> RadialFan(Vec2 min, Vec2 max, Color tint, float amount, bool clockwise) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const float end = amount * 2.0f * kPi;
    // Angles measured clockwise from the top.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0.0f};
    // The corners are listed in rising order, so the angles need no sorting. In a square they lie
    // at 45, 135, 225 and 315 degrees; amount 0.5 ends at 180, which gives 0, 45, 135, 180 and
    // three triangles.
    for (float a : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner}) {
        if (a > 0.0f && a < end) angles.push_back(a);
    }
    angles.push_back(end);

    const float side = clockwise ? 1.0f : -1.0f;
    auto edgePoint = [&](float angle) {
        const Vec2 d{side * std::sin(angle), std::cos(angle)};
        // The ray stops at whichever side it meets first. When it runs almost parallel to a side,
        // infinity stands in for that distance and min picks the other one.
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : kNoHit;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : kNoHit;
        return centre + d * std::min(tx, ty);
    };
    const Vec2 size = max - min;
    auto vertex = [&](Vec2 p) {
        // v is measured down from max.y because world y points up; a rectangle without width or
        // height gets 0 instead of a division by zero.
        const Vec2 uv{size.x > 0.0f ? Clamp01((p.x - min.x) / size.x) : 0.0f,
                      size.y > 0.0f ? Clamp01((max.y - p.y) / size.y) : 0.0f};
        return Vertex{p, uv, tint};
    };
    std::vector<Vertex> out;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(vertex(centre));
        out.push_back(vertex(edgePoint(angles[i])));
        out.push_back(vertex(edgePoint(angles[i + 1])));
    }
    return out;
}

}  // namespace

void DrawContext::DrawFilled(const TexturePtr& texture, Vec2 min, Vec2 max, Color tint,
                             FillMethod method, float amount, bool clockwise) {
    const float a = Clamp01(amount);
    if (a <= 0.0f || !texture) return;
    const Vec2 size = max - min;
    if (a >= 1.0f) {
        DrawTexture(texture, (min + max) * 0.5f, size, 0.0f, tint);
        return;
    }
    switch (method) {
        case FillMethod::Horizontal: {
            const Vec2 hi{min.x + size.x * a, max.y};
            // Quad and source shrink by the same fraction, so the image is cut and not squeezed.
            DrawTexture(texture, (min + hi) * 0.5f, hi - min, 0.0f, tint, {0.0f, 0.0f, a, 1.0f});
            break;
        }
        case FillMethod::Vertical: {
            // The bottom edge stays put while the top moves. As v starts at the top, amount 0.25
            // shows v from 0.75 to 1.
            const Vec2 hi{max.x, min.y + size.y * a};
            DrawTexture(texture, (min + hi) * 0.5f, hi - min, 0.0f, tint,
                        {0.0f, 1.0f - a, 1.0f, 1.0f});
            break;
        }
        case FillMethod::Radial: {
            const std::vector<Vertex> fan = RadialFan(min, max, tint, a, clockwise);
            DrawTriangles(texture, fan);
            break;
        }
    }
}

}  // namespace engine
