// Private to the physics sources: the Box2D world and the records tying it to components.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Physics.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

namespace engine {

class GameObject;
struct PhysicsBody;

// What a collider's fixtures were built from; a difference means they are rebuilt.
struct ShapeKey {
    Vec2 offset;
    float radius = 0.0f;
    Vec2 size;
    std::vector<Vec2> points;
    Vec3 scale;
    bool trigger = false;

    bool operator==(const ShapeKey&) const = default;
};

// A registered collider and its fixtures (several for an edge polyline).
struct PhysicsCollider {
    Collider2D* collider = nullptr;
    PhysicsBody* body = nullptr;
    uint64_t order = 0;  // registration order: ties go to the earliest
    std::vector<b2Fixture*> fixtures;
    std::optional<ShapeKey> built;  // none until first built
};

// The body of one object: its colliders' fixtures and, if it has one, its rigid body.
struct PhysicsBody {
    GameObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    int colliderCount = 0;
    // The object's placement as last applied to the body or written back from it.
    Vec2 position;
    float rotation = 0.0f;
    Vec3 scale;
    int layer = 0;
    // The body's own placement as last set or written back: a body that has not moved is not
    // written back, so objects at rest keep their exact local placement.
    b2Vec2 placedAt{0.0f, 0.0f};
    float placedAngle = 0.0f;
};

// A collider's nearest entry along a ray, as Box2D reports it.
struct RayHit {
    PhysicsCollider* rec;
    float fraction;
    b2Vec2 point;
    b2Vec2 normal;
};

// A contact that began during a step, kept until the step is over.
struct ContactEvent {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    // Valid only until the first callback runs.
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Vec2 point;
    Vec2 normal;  // from a towards b
    // At the contact point as the two met, and of the bodies once the step is over.
    Vec2 velocityA;
    Vec2 velocityB;
    Vec2 velocityAfterA;
    Vec2 velocityAfterB;
};

struct Physics::Impl final : b2ContactFilter, b2ContactListener {
    Impl();

    // Brings every body and fixture in line with its object's transform and its collider.
    void Sync();
    void SyncBody(PhysicsBody& body);
    void Rebuild(PhysicsCollider& rec, ShapeKey key);
    void ReplaceSingle(PhysicsCollider& rec, const b2Shape* shape, bool trigger);
    void CreateFixture(PhysicsCollider& rec, const b2Shape& shape, bool trigger);
    void DestroyFixtures(PhysicsCollider& rec);
    void WriteBack();

    PhysicsBody* FindBody(const GameObject& object) const;
    PhysicsBody& BodyFor(GameObject& object);
    // Destroys the body once neither a collider nor a rigid body uses it; true if it did.
    bool DropBodyIfUnused(PhysicsBody& body);
    void ApplySettings(PhysicsBody& body);
    void RefreshMass(PhysicsBody& body);
    float Density(const PhysicsBody& body) const;

    // Registered colliders containing the point, in registration order, into found.
    void Containing(Vec2 point, uint32_t mask, std::vector<PhysicsCollider*>& found);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    b2World world;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;         // in creation order
    std::vector<std::unique_ptr<PhysicsCollider>> colliders;  // in registration order
    uint64_t nextOrder = 0;
    std::array<uint32_t, kLayerCount> collides;  // bit b of collides[a]: layers a and b collide
    std::vector<ContactEvent> events;
    // Kept from query to query, so that a query made every frame allocates nothing.
    std::vector<PhysicsCollider*> inside;
    std::vector<RayHit> rayHits;
    int openBatches = 0;  // QueryBatch objects alive
};

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline PhysicsCollider* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsCollider*>(fixture->GetUserData().pointer);
}
// The object's layer, kept within 0..31.
int LayerOf(const GameObject& object);

}  // namespace engine
