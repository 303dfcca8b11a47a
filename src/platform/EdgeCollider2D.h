// An edge collider: an open polyline, solid from both sides.
#pragma once

#include <utility>
#include <vector>

#include "platform/Collider2D.h"

namespace engine {

class EdgeCollider2D : public ComponentOf<EdgeCollider2D, Collider2D> {
public:
    // The polyline's points in local coordinates, shifted by the offset.
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }

    Kind kind() const override { return Kind::Edge; }

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
