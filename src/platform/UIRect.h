// The rectangle of a UI element: its size in world units around its object's position.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Vec2.h"

namespace engine {

class UIRect : public ComponentOf<UIRect> {
public:
    Vec2 size{1.0f, 1.0f};
    // The point of the rectangle that sits at the object's position: (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Whether the pointer-over-UI test and button presses see this element.
    bool raycastTarget = true;

    // The rectangle in world space, scaled by the object's lossy scale (rotation ignored).
    Vec2 WorldMin() const {
        const Vec3 s = gameObject().lossyScale();
        const Vec3 p = gameObject().position();
        return {p.x - size.x * s.x * pivot.x, p.y - size.y * s.y * pivot.y};
    }
    Vec2 WorldMax() const {
        const Vec3 s = gameObject().lossyScale();
        const Vec3 p = gameObject().position();
        return {p.x + size.x * s.x * (1.0f - pivot.x), p.y + size.y * s.y * (1.0f - pivot.y)};
    }
    bool Contains(Vec2 worldPoint) const {
        const Vec2 lo = WorldMin();
        const Vec2 hi = WorldMax();
        return worldPoint.x >= lo.x && worldPoint.x <= hi.x && worldPoint.y >= lo.y &&
               worldPoint.y <= hi.y;
    }
};

}  // namespace engine
