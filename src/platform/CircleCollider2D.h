// A circle collider.
#pragma once

#include "platform/Collider2D.h"

namespace engine {

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    // In local units; the world radius is scaled by the larger of |scale.x| and |scale.y|.
    float radius = 0.5f;

    Kind kind() const override { return Kind::Circle; }
};

}  // namespace engine
