// 2D physics: the world's colliders and bodies, ray casts, point probes, the step and contacts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PhysicsTypes.h"
#include "platform/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class World;

class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Moves the bodies by dt seconds, in steps of at most 1/60 s. After each step the objects
    // of bodies that moved (dynamic ones, or kinematic ones given a velocity) take their new
    // placement, then the contacts that began are delivered to every component of both
    // objects (OnContact), outside the Box2D step: a callback may change, make or destroy
    // bodies. Triggers produce no contacts, and neither do kinematic and static bodies with
    // each other.
    void Step(double dt);

    // Whether bodies on layers a and b push each other (all pairs do at first).
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Queries see the colliders on the layers of layerMask, triggers included, at their
    // objects' current transforms (inside a QueryBatch: as they were when it began). Casts of
    // no length or with a non-finite argument meet nothing.

    // While one lives, the queries (Raycast, RaycastAll, OverlapPoint) see the bodies as they
    // were placed when it began, instead of bringing every body in line with its object first:
    // a run of queries over a world that does not move pays for one sync. A collider added or
    // removed inside is seen or missed at once; a transform or a shape changed inside is seen
    // once the outermost batch has ended. A batch within a batch changes nothing. Step and the
    // rigid bodies' mass and forces sync as always. A batch lives within one scope and never
    // outlives its physics.
    class QueryBatch {
    public:
        explicit QueryBatch(Physics& physics);
        ~QueryBatch();
        QueryBatch(const QueryBatch&) = delete;
        QueryBatch& operator=(const QueryBatch&) = delete;

    private:
        Physics& physics_;
    };

    // The nearest collider along the ray. A ray that starts inside a collider meets it at the
    // origin, at distance 0, with the normal against the direction.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      uint32_t layerMask = kAllLayers);
    // Every collider the segment meets, once each with its entry point, nearest first; those
    // that contain the origin come first at distance 0.
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       uint32_t layerMask = kAllLayers);
    // The same into out (cleared first), which keeps its memory for the next cast: a cast
    // made every frame then allocates nothing once out has grown.
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit>& out,
                    uint32_t layerMask = kAllLayers);
    // A collider containing the point, the earliest registered if several do; edges contain
    // no point.
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddRigidbody(Rigidbody2D& rigidbody);
    void RemoveRigidbody(Rigidbody2D& rigidbody);
    // Applies the rigid body's settings to its body.
    void UpdateRigidbody(Rigidbody2D& rigidbody);
    Vec2 VelocityOf(const Rigidbody2D& rigidbody) const;
    void SetVelocityOf(Rigidbody2D& rigidbody, Vec2 velocity);
    void AddForceTo(Rigidbody2D& rigidbody, Vec2 force, ForceMode mode);
    float MassOf(const Rigidbody2D& rigidbody) const;
    void DeliverContacts();
    // Brings the bodies in line with their objects unless a QueryBatch already has.
    void SyncForQuery();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
