// Where the dots of a dotted polyline fall.
#pragma once

#include <span>
#include <vector>

#include "platform/Vec2.h"

namespace engine {

// The places along the polyline through points at distances firstAt, firstAt + spacing, ...
// up to its length, into out (cleared first, its memory kept). Points that repeat the one
// before are skipped; a line of no length, or a spacing that is not a positive number, has no
// dots. At most kMaxLineDots are placed: a longer line has them spread over its length.
void PlaceLineDots(std::span<const Vec2> points, float spacing, float firstAt,
                   std::vector<Vec2>& out);
constexpr float kMaxLineDots = 4096.0f;

}  // namespace engine
