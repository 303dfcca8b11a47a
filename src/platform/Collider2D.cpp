// Colliders: registration with the world's physics and world bounds.
#include "platform/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace engine {

namespace {

// Lists colliders with the world's physics as they are enabled and disabled, and works out their
// world boxes. The registered_ flag guards both directions, so repeated hooks do no harm to the
// list. Boxes are computed afresh from the current transform: a circle from its scaled radius, the
// other shapes from the extremes of their transformed points. A shape without points gives a box
// of no size at the object's position.
Bounds BoundsOfPoints(const GameObject& go, const std::vector<Vec2>& local) {
    if (local.empty()) return {go.position().xy(), {}};
    Vec2 lo = go.TransformPoint(Vec3(local.front())).xy();
    Vec2 hi = lo;
    for (Vec2 p : local) {
        const Vec2 w = go.TransformPoint(Vec3(p)).xy();
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace

Collider2D::~Collider2D() {
    // Normally OnDisable has unregistered already; this keeps Box2D from holding a dangling
    // collider if a component is ever freed without it.
    if (registered_) world().physics().RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    // A template's collider stays out of physics; only copies placed in the world take part.
    if (registered_ || gameObject().IsTemplate()) return;
    world().physics().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (registered_) world().physics().RemoveCollider(*this);
}

Bounds Collider2D::bounds() const {
    const GameObject& go = gameObject();
    switch (kind()) {
        case Kind::Circle: {
            const Vec3 s = go.lossyScale();
            // Mirrored objects have negative scale, hence fabs. Radius 0.5 at scale (2, -3) gives
            // r = 1.5 and a box 3 units wide.
            const float r = static_cast<const CircleCollider2D&>(*this).radius *
                            std::max(std::fabs(s.x), std::fabs(s.y));
            return {go.TransformPoint(Vec3(offset)).xy(), {2.0f * r, 2.0f * r}};
        }
        case Kind::Box: {
            // All four corners are transformed because the object may be turned: a 1 by 1 box at
            // 45 degrees needs bounds about 1.41 wide.
            const Vec2 h = static_cast<const BoxCollider2D&>(*this).size * 0.5f;
            return BoundsOfPoints(go, {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y},
                                       offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}});
        }
        case Kind::Edge: {
            std::vector<Vec2> local = static_cast<const EdgeCollider2D&>(*this).points();
            // The offset is added to a local copy before the transform, so it scales and turns
            // with the object and the collider's own points stay unchanged.
            for (Vec2& p : local)
                p += offset;
            return BoundsOfPoints(go, local);
        }
    }
    return {};
}

}  // namespace engine
