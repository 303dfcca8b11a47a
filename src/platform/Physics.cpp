// The physics world: the step, contact delivery, gravity and the layer collision matrix.
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/PhysicsImpl.h"

namespace engine {

namespace {

constexpr double kMaxStep = 1.0 / 60.0;
// A longer frame than this many steps is cut short rather than simulated.
constexpr double kMaxSubSteps = 600.0;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Physics::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    collides.fill(kAllLayers);
    world.SetContactFilter(this);
    world.SetContactListener(this);
    // A force acts over the whole frame, through every sub-step; it is cleared after it.
    world.SetAutoClearForces(false);
}

bool Physics::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are for queries only: they neither push nor report contacts.
    if (a->IsSensor() || b->IsSensor()) return false;
    return (collides[RecordOf(a)->body->layer] & LayerBit(RecordOf(b)->body->layer)) != 0;
}

void Physics::Impl::BeginContact(b2Contact* contact) {
    // Only solid fixtures get here (ShouldCollide), and they touch at one or two points.
    const b2Manifold* manifold = contact->GetManifold();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Vec2 point(0.0f, 0.0f);
    for (int i = 0; i < manifold->pointCount; ++i)
        point += wm.points[i];
    point *= 1.0f / static_cast<float>(manifold->pointCount);
    PhysicsCollider* a = RecordOf(contact->GetFixtureA());
    PhysicsCollider* b = RecordOf(contact->GetFixtureB());
    ContactEvent e;
    e.a = a->collider;
    e.b = b->collider;
    e.bodyA = a->body;
    e.bodyB = b->body;
    e.point = FromB2(point);
    e.normal = FromB2(wm.normal);
    e.velocityA = FromB2(a->body->body->GetLinearVelocityFromWorldPoint(point));
    e.velocityB = FromB2(b->body->body->GetLinearVelocityFromWorldPoint(point));
    events.push_back(std::move(e));
}

Physics::Physics(World&) : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() = default;

void Physics::Step(double dt) {
    if (!std::isfinite(dt) || dt <= 0.0) return;
    const double steps = std::clamp(std::ceil(dt / kMaxStep - 1e-6), 1.0, kMaxSubSteps);
    const float h = static_cast<float>(std::min(dt / steps, kMaxStep));
    for (int i = 0; i < static_cast<int>(steps); ++i) {
        impl_->Sync();
        impl_->world.Step(h, kVelocityIterations, kPositionIterations);
        impl_->WriteBack();
        DeliverContacts();
    }
    impl_->world.ClearForces();
}

void Physics::DeliverContacts() {
    std::vector<ContactEvent> events = std::move(impl_->events);
    impl_->events.clear();
    // Read while every body of the step still exists: callbacks may remove some.
    for (ContactEvent& e : events) {
        e.velocityAfterA = FromB2(e.bodyA->body->GetLinearVelocity());
        e.velocityAfterB = FromB2(e.bodyB->body->GetLinearVelocity());
        e.bodyA = nullptr;
        e.bodyB = nullptr;
    }
    // Outside the Box2D step, so a callback may change, make or destroy bodies freely. A side
    // that was destroyed or disabled by an earlier callback gets nothing, nor does its partner.
    auto deliver = [](const Contact& contact) {
        Collider2D* own = contact.collider.get();
        Collider2D* other = contact.otherCollider.get();
        if (own == nullptr || other == nullptr || !own->registered_ || !other->registered_) {
            return;
        }
        // Held weakly: destroying the object in one callback ends its other components too.
        std::vector<Ref<Component>> targets;
        for (const auto& c : own->gameObject().components())
            targets.emplace_back(c.get());
        for (const Ref<Component>& target : targets) {
            Component* c = target.get();
            if (c != nullptr && c->live_) c->OnContact(contact);
        }
    };
    for (const ContactEvent& e : events) {
        Contact forA;
        forA.collider = e.a;
        forA.otherCollider = e.b;
        forA.otherObject = e.b ? &e.b->gameObject() : nullptr;
        forA.point = e.point;
        forA.normal = -e.normal;
        forA.relativeVelocity = e.velocityA - e.velocityB;
        forA.velocity = e.velocityAfterA;
        deliver(forA);
        Contact forB;
        forB.collider = e.b;
        forB.otherCollider = e.a;
        forB.otherObject = e.a ? &e.a->gameObject() : nullptr;
        forB.point = e.point;
        forB.normal = e.normal;
        forB.relativeVelocity = e.velocityB - e.velocityA;
        forB.velocity = e.velocityAfterB;
        deliver(forB);
    }
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto& m = impl_->collides;
    if (collide) {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    } else {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    }
    for (b2Body* body = impl_->world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
            f->Refilter();
    }
}

bool Physics::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (impl_->collides[a] & LayerBit(b)) != 0;
}

}  // namespace engine
