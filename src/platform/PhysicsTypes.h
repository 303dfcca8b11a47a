// Plain records of the 2D physics: layer masks, bounds, ray hits, contacts and body settings.
#pragma once

#include <cstdint>

#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;

constexpr int kLayerCount = 32;
// A mask naming every physics layer.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask of one layer; a layer outside 0..31 gives the empty mask.
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}
// Every layer except those in mask.
constexpr uint32_t InvertMask(uint32_t mask) {
    return ~mask;
}
constexpr bool MaskContains(uint32_t mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

// An axis-aligned box in world units.
struct Bounds {
    Vec2 center;
    Vec2 size;

    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
    bool Contains(Vec2 p) const {
        const Vec2 lo = min();
        const Vec2 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    static Bounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

// Where a cast met a collider.
struct RaycastHit {
    Vec2 point;
    // Unit normal of the surface met, facing the cast's origin.
    Vec2 normal;
    // World units from the origin to point; 0 when the cast started inside the collider.
    float distance = 0.0f;
    // distance as a fraction of the cast's length.
    float fraction = 0.0f;
    Ref<Collider2D> collider;
};

// A touch that began between two colliders, as one of the two objects sees it.
struct Contact {
    // This object's collider, and the one it touched.
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<GameObject> otherObject;
    // World point of the touch.
    Vec2 point;
    // Unit normal pointing from the other collider towards this one.
    Vec2 normal;
    // This body's velocity minus the other's, as they met.
    Vec2 relativeVelocity;
    // This body's velocity after the step.
    Vec2 velocity;
};

// Static bodies never move; kinematic ones move only when their object is moved; dynamic ones
// are moved by gravity, forces and contacts.
enum class BodyType { Static, Kinematic, Dynamic };

// A force acts over the next step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

}  // namespace engine
