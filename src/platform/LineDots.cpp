// Walking a polyline and dropping a dot every spacing.
#include "platform/LineDots.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlaceLineDots(std::span<const Vec2> points, float spacing, float firstAt,
                   std::vector<Vec2>& out) {
    out.clear();
    if (!std::isfinite(spacing) || !(spacing > 0.0f) || !std::isfinite(firstAt)) return;
    float total = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        total += Vec2::Distance(points[i], points[i + 1]);
    if (!std::isfinite(total) || !(total > 0.0f)) return;
    spacing = std::max(spacing, total / kMaxLineDots);
    // Only where the dots start within one spacing matters.
    float at = firstAt - std::floor(firstAt / spacing) * spacing;
    float start = 0.0f;  // distance along the line where the segment begins
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[i + 1];
        const float length = Vec2::Distance(a, b);
        if (!(length > 1e-6f)) continue;
        const float end = start + length;
        for (; at <= end && out.size() < static_cast<size_t>(kMaxLineDots); at += spacing)
            out.push_back(a + (b - a) * ((at - start) / length));
        start = end;
    }
}

}  // namespace engine
