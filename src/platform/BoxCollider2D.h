// A box collider, turned with its object.
#pragma once

#include "platform/Collider2D.h"

namespace engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    // Width and height in local units, centred on the offset.
    Vec2 size{1.0f, 1.0f};

    Kind kind() const override { return Kind::Box; }
};

}  // namespace engine
