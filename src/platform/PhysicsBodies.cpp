// Physics bodies and fixtures: registration, settings, and keeping them in line with objects.
#include <algorithm>
#include <cmath>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/PhysicsImpl.h"
#include "platform/Rigidbody2D.h"

namespace engine {

namespace {

// Shapes scaled below this are left out: Box2D cannot give them area or normals.
constexpr float kMinExtent = 1e-4f;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

b2BodyType TypeOf(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}

// A snapshot of what the fixtures depend on. Only the fields of the collider's own kind are
// filled; BuiltFrom must compare the same ones, or a change to a field would go unnoticed by Sync.
ShapeKey KeyOf(const Collider2D& c, Vec3 scale) {
    ShapeKey key;
    key.offset = c.offset;
    key.scale = scale;
    key.trigger = c.isTrigger;
    switch (c.kind()) {
        case Collider2D::Kind::Circle:
            key.radius = static_cast<const CircleCollider2D&>(c).radius;
            break;
        case Collider2D::Kind::Box:
            key.size = static_cast<const BoxCollider2D&>(c).size;
            break;
        case Collider2D::Kind::Edge:
            key.points = static_cast<const EdgeCollider2D&>(c).points();
            break;
    }
    return key;
}

// Whether the collider at this scale is what its fixtures were built from. Compared in place
// rather than through a new key, so that an edge's points are not copied at every sync.
bool BuiltFrom(const std::optional<ShapeKey>& built, const Collider2D& c, Vec3 scale) {
    // Empty until the first Rebuild, which therefore always goes ahead.
    if (!built || built->offset != c.offset || built->scale != scale ||
        built->trigger != c.isTrigger) {
        return false;
    }
    switch (c.kind()) {
        case Collider2D::Kind::Circle:
            return built->radius == static_cast<const CircleCollider2D&>(c).radius;
        case Collider2D::Kind::Box:
            return built->size == static_cast<const BoxCollider2D&>(c).size;
        case Collider2D::Kind::Edge:
            return built->points == static_cast<const EdgeCollider2D&>(c).points();
    }
    return false;
}

// A local point in the body's frame: scaled by the object's scale, not yet turned.
Vec2 InBody(Vec2 local, Vec3 scale) {
    return {local.x * scale.x, local.y * scale.y};
}

// Box2D has no ellipses, so the larger axis scale sets the radius: 0.5 at scale (2, -3) becomes
// 1.5. The offset keeps the sign of the scale, so a mirrored object mirrors the centre. False
// means the collider gets no fixture.
bool CircleOf(const ShapeKey& key, b2CircleShape& out) {
    const float r = key.radius * std::max(std::fabs(key.scale.x), std::fabs(key.scale.y));
    const Vec2 c = InBody(key.offset, key.scale);
    if (!std::isfinite(r) || r < kMinExtent || !Finite(c)) return false;
    out.m_radius = r;
    out.m_p = ToB2(c);
    return true;
}

bool BoxOf(const ShapeKey& key, b2PolygonShape& out) {
    // SetAsBox takes half extents: a width of 2 at scale 3 gives 3. The absolute value lets
    // mirrored objects keep a valid box.
    const float hx = std::fabs(key.size.x * key.scale.x) * 0.5f;
    const float hy = std::fabs(key.size.y * key.scale.y) * 0.5f;
    const Vec2 c = InBody(key.offset, key.scale);
    if (!std::isfinite(hx) || !std::isfinite(hy) || hx < kMinExtent || hy < kMinExtent ||
        !Finite(c)) {
        return false;
    }
    // The angle is 0 because the body itself carries the object's rotation.
    out.SetAsBox(hx, hy, ToB2(c), 0.0f);
    return true;
}

// One edge for each pair of neighbouring points, so fewer than two points give none. A pair that
// is not finite or lies too close together is skipped alone; the next edge still starts from its
// own first point.
std::vector<b2EdgeShape> EdgesOf(const ShapeKey& key) {
    std::vector<b2EdgeShape> edges;
    for (size_t i = 1; i < key.points.size(); ++i) {
        const Vec2 a = InBody(key.points[i - 1] + key.offset, key.scale);
        const Vec2 b = InBody(key.points[i] + key.offset, key.scale);
        if (!Finite(a) || !Finite(b) || Vec2::SqrDistance(a, b) < b2_linearSlop * b2_linearSlop) {
            continue;
        }
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(a), ToB2(b));
        edges.push_back(edge);
    }
    return edges;
}

}  // namespace

// ShouldCollide indexes the collision matrix with this value, so a layer outside the range is
// pulled to the nearest valid one.
int LayerOf(const GameObject& object) {
    return std::clamp(object.layer(), 0, kLayerCount - 1);
}

// ---------------------------------------------------------------- bodies

PhysicsBody* Physics::Impl::FindBody(const GameObject& object) const {
    for (const auto& b : bodies) {
        if (b->object == &object) return b.get();
    }
    return nullptr;
}

// The collider and rigid body of one object share a single body, made by whichever registers
// first. It begins static, Box2D's default, until ApplySettings gives it a type.
PhysicsBody& Physics::Impl::BodyFor(GameObject& object) {
    if (PhysicsBody* found = FindBody(object)) return *found;
    auto rec = std::make_unique<PhysicsBody>();
    rec->object = &object;
    b2BodyDef def;
    const Vec2 pos = object.position().xy();
    const float rot = object.rotation();
    // An object whose placement is not finite starts at Box2D's default, the origin unturned.
    if (Finite(pos) && std::isfinite(rot)) {
        rec->position = pos;
        rec->rotation = rot;
        def.position = ToB2(pos);
        def.angle = rot * kDegToRad;
    }
    // The placement is kept twice: position and rotation as the object gives them, in degrees, for
    // SyncBody to compare, and placedAt and placedAngle as Box2D holds them, in radians, for
    // WriteBack. Comparing across the two would mistake rounding for movement.
    rec->placedAt = def.position;
    rec->placedAngle = def.angle;
    const Vec3 scale = object.lossyScale();
    rec->scale = Finite(scale) ? scale : Vec3::One();
    rec->layer = LayerOf(object);
    rec->body = world.CreateBody(&def);
    bodies.push_back(std::move(rec));
    // The list holds pointers, so this reference and the ones collider records keep stay valid as
    // it grows.
    return *bodies.back();
}

// When this returns true the record is gone, and the caller must not touch body again.
bool Physics::Impl::DropBodyIfUnused(PhysicsBody& body) {
    if (body.colliderCount > 0 || body.rigidbody != nullptr) return false;
    world.DestroyBody(body.body);
    std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
    return true;
}

float Physics::Impl::Density(const PhysicsBody& body) const {
    if (body.rigidbody == nullptr) return 1.0f;
    const float d = body.rigidbody->density_;
    return std::isfinite(d) && d > 0.0f ? d : 0.0f;
}

void Physics::Impl::ApplySettings(PhysicsBody& body) {
    const Rigidbody2D* rb = body.rigidbody;
    b2Body* b = body.body;
    const float density = Density(body);
    // Box2D does not recompute the mass when a density is set, so RefreshMass has to run at the
    // end, after the type is known.
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext())
        f->SetDensity(density);
    const b2BodyType type = rb != nullptr ? TypeOf(rb->bodyType_) : b2_staticBody;
    if (b->GetType() != type) b->SetType(type);
    const float gravity = rb != nullptr ? rb->gravityScale_ : 1.0f;
    b->SetGravityScale(std::isfinite(gravity) ? gravity : 1.0f);
    RefreshMass(body);
}

// Settles the mass of a dynamic body; the other types have none in Box2D. A positive, finite mass_
// wins, and otherwise the mass from the shapes' densities stands. Needed after any change to
// fixtures or density, since Box2D recomputes from density alone and would lose a fixed mass.
void Physics::Impl::RefreshMass(PhysicsBody& body) {
    b2Body* b = body.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    float mass = body.rigidbody != nullptr ? body.rigidbody->mass_ : 0.0f;
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        if (data.mass > 0.0f) return;
        // Box2D leaves a body without area weightless, and a weightless body ignores gravity
        // and pushes: such a body weighs 1.
        mass = 1.0f;
    }
    // A fixed mass keeps the shape's distribution: the inertia scales with it.
    const float ratio = data.mass > 0.0f ? mass / data.mass : 1.0f;
    data.mass = mass;
    // With a shape mass of 4, an inertia of 2 and a set mass of 6, the ratio is 1.5 and the
    // inertia becomes 3.
    data.I *= ratio;
    b->SetMassData(&data);
}

// ---------------------------------------------------------------- fixtures

void Physics::Impl::CreateFixture(PhysicsCollider& rec, const b2Shape& shape, bool trigger) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = Density(*rec.body);
    def.isSensor = trigger;
    // Contact callbacks find their way from a fixture back to its record through this pointer, so
    // the fixtures must be destroyed before the record.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    // Box2D clones the shape, so callers may pass one that lives on their stack.
    rec.fixtures.push_back(rec.body->body->CreateFixture(&def));
}

void Physics::Impl::DestroyFixtures(PhysicsCollider& rec) {
    for (b2Fixture* f : rec.fixtures)
        rec.body->body->DestroyFixture(f);
    rec.fixtures.clear();
}

// For circles and boxes, which have at most one fixture. A null shape, one too small or not
// finite, leaves the collider with none. The casts below rely on a collider keeping its kind for
// as long as it is registered.
void Physics::Impl::ReplaceSingle(PhysicsCollider& rec, const b2Shape* shape, bool trigger) {
    if (shape != nullptr && rec.fixtures.size() == 1 && rec.fixtures[0]->IsSensor() == trigger) {
        // Reshaped in place, so that contacts already touching carry on rather than begin
        // again; placing the body anew refreshes the fixture's bounds in the broad phase.
        b2Shape* target = rec.fixtures[0]->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            *static_cast<b2CircleShape*>(target) = *static_cast<const b2CircleShape*>(shape);
        } else {
            *static_cast<b2PolygonShape*>(target) = *static_cast<const b2PolygonShape*>(shape);
        }
        b2Body* b = rec.body->body;
        b->SetTransform(b->GetPosition(), b->GetAngle());
        return;
    }
    DestroyFixtures(rec);
    if (shape != nullptr) CreateFixture(rec, *shape, trigger);
}

void Physics::Impl::Rebuild(PhysicsCollider& rec, ShapeKey key) {
    switch (rec.collider->kind()) {
        case Collider2D::Kind::Circle: {
            b2CircleShape circle;
            ReplaceSingle(rec, CircleOf(key, circle) ? &circle : nullptr, key.trigger);
            break;
        }
        case Collider2D::Kind::Box: {
            b2PolygonShape box;
            ReplaceSingle(rec, BoxOf(key, box) ? &box : nullptr, key.trigger);
            break;
        }
        case Collider2D::Kind::Edge:
            // The number of edges can change with the points, so they are always made anew, and
            // contacts touching them begin again.
            DestroyFixtures(rec);
            for (const b2EdgeShape& edge : EdgesOf(key))
                CreateFixture(rec, edge, key.trigger);
            break;
    }
    // Stored even when no fixture came of it, so a collider too small to build is not tried again
    // at every sync, only once something about it changes.
    rec.built = std::move(key);
    // A shape changed in place leaves the body's mass as it was, so it is worked out here.
    RefreshMass(*rec.body);
}

// ---------------------------------------------------------------- following the objects

void Physics::Impl::SyncBody(PhysicsBody& body) {
    const GameObject& go = *body.object;
    const Vec2 pos = go.position().xy();
    const float rot = go.rotation();
    // Moves the body only when the object was moved from outside the physics since the last sync
    // or write-back. Placing it every time would replace the simulated position with one rounded
    // through degrees. A placement that is not finite is ignored and the last good one stays.
    if (Finite(pos) && std::isfinite(rot) && (pos != body.position || rot != body.rotation)) {
        body.position = pos;
        body.rotation = rot;
        body.body->SetTransform(ToB2(pos), rot * kDegToRad);
        body.placedAt = body.body->GetPosition();
        body.placedAngle = body.body->GetAngle();
    }
    const Vec3 scale = go.lossyScale();
    if (Finite(scale)) body.scale = scale;
    const int layer = LayerOf(go);
    if (layer != body.layer) {
        body.layer = layer;
        // Box2D keeps its earlier answer for pairs already in contact until their fixtures are
        // flagged for filtering again.
        for (b2Fixture* f = body.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            f->Refilter();
        }
    }
}

// Bodies go first: they take the objects' current scales, against which the colliders are then
// checked and rebuilt.
void Physics::Impl::Sync() {
    for (auto& body : bodies)
        SyncBody(*body);
    for (auto& rec : colliders) {
        if (!BuiltFrom(rec->built, *rec->collider, rec->body->scale))
            Rebuild(*rec, KeyOf(*rec->collider, rec->body->scale));
    }
}

void Physics::Impl::WriteBack() {
    for (auto& body : bodies) {
        const b2Body* b = body->body;
        // A step never moves static bodies, so their objects are left alone.
        if (b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        GameObject& go = *body->object;
        // Written only when the step moved the body, so an object at rest keeps its exact values
        // instead of drifting through conversions. Box2D knows no z, so the object's own is kept.
        if (!(p == body->placedAt)) go.SetPosition(Vec3(p.x, p.y, go.position().z));
        if (angle != body->placedAngle) go.SetRotation(angle * kRadToDeg);
        body->placedAt = p;
        body->placedAngle = angle;
        // Kept as the object reports them, so the next sync sees no move of its own.
        body->position = go.position().xy();
        body->rotation = go.rotation();
    }
}

// ---------------------------------------------------------------- registration

void Physics::AddCollider(Collider2D& collider) {
    GameObject& go = collider.gameObject();
    PhysicsBody& body = impl_->BodyFor(go);
    ++body.colliderCount;
    // The body may have been made earlier, at another scale, and the fixtures are built right here
    // rather than at the next sync.
    const Vec3 scale = go.lossyScale();
    if (Finite(scale)) body.scale = scale;
    auto rec = std::make_unique<PhysicsCollider>();
    rec->collider = &collider;
    rec->body = &body;
    rec->order = impl_->nextOrder++;
    // Taken before the move empties rec; the record itself stays where it is on the heap.
    PhysicsCollider& added = *rec;
    impl_->colliders.push_back(std::move(rec));
    impl_->Rebuild(added, KeyOf(collider, body.scale));
    collider.registered_ = true;
}

void Physics::RemoveCollider(Collider2D& collider) {
    // Cleared before anything else, so contacts still waiting in DeliverContacts skip this
    // collider.
    collider.registered_ = false;
    auto& list = impl_->colliders;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& rec) { return rec->collider == &collider; });
    if (it == list.end()) return;
    // Fetched before the erase below destroys the record that points to it.
    PhysicsBody& body = *(*it)->body;
    impl_->DestroyFixtures(**it);
    list.erase(it);
    --body.colliderCount;
    // If the body stays for a rigid body or other colliders, its mass must be settled without the
    // lost fixtures.
    if (!impl_->DropBodyIfUnused(body)) impl_->RefreshMass(body);
}

void Physics::AddRigidbody(Rigidbody2D& rigidbody) {
    PhysicsBody& body = impl_->BodyFor(rigidbody.gameObject());
    body.rigidbody = &rigidbody;
    rigidbody.registered_ = true;
    impl_->ApplySettings(body);
    // Set after ApplySettings because Box2D ignores a velocity given to a static body, which a new
    // body still is until then.
    if (Finite(rigidbody.velocity_)) body.body->SetLinearVelocity(ToB2(rigidbody.velocity_));
}

void Physics::RemoveRigidbody(Rigidbody2D& rigidbody) {
    rigidbody.registered_ = false;
    PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    // Another rigid body may have taken over this object's body since; that one must not be
    // detached.
    if (body == nullptr || body->rigidbody != &rigidbody) return;
    // Saved so that registering again resumes the motion. It has to be read first, since
    // ApplySettings turns a body without a rigid body static, and Box2D then zeroes its velocity.
    rigidbody.velocity_ = FromB2(body->body->GetLinearVelocity());
    body->rigidbody = nullptr;
    if (!impl_->DropBodyIfUnused(*body)) impl_->ApplySettings(*body);
}

// Does nothing while the rigid body is unregistered; AddRigidbody applies the settings when it
// joins.
void Physics::UpdateRigidbody(Rigidbody2D& rigidbody) {
    PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    if (body != nullptr && body->rigidbody == &rigidbody) impl_->ApplySettings(*body);
}

Vec2 Physics::VelocityOf(const Rigidbody2D& rigidbody) const {
    const PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    // While unregistered there is no body to ask, so the value kept by RemoveRigidbody, or set
    // beforehand, answers.
    if (body == nullptr || body->rigidbody != &rigidbody) return rigidbody.velocity_;
    return FromB2(body->body->GetLinearVelocity());
}

void Physics::SetVelocityOf(Rigidbody2D& rigidbody, Vec2 velocity) {
    PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    if (body == nullptr || body->rigidbody != &rigidbody || !Finite(velocity)) return;
    body->body->SetLinearVelocity(ToB2(velocity));
}

void Physics::AddForceTo(Rigidbody2D& rigidbody, Vec2 force, ForceMode mode) {
    if (!Finite(force)) return;
    // The mass that the push divides by follows the current shape and scale.
    impl_->Sync();
    PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    if (body == nullptr || body->rigidbody != &rigidbody) return;
    // An impulse changes the velocity at once: 6 on a mass of 2 adds 3. A force only accumulates
    // and acts during the next Step, which clears it at its end. Both wake a sleeping body.
    if (mode == ForceMode::Impulse) {
        body->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body->body->ApplyForceToCenter(ToB2(force), true);
    }
}

float Physics::MassOf(const Rigidbody2D& rigidbody) const {
    // Shapes and scales may have changed since the last step, and the mass follows them.
    impl_->Sync();
    const PhysicsBody* body = impl_->FindBody(rigidbody.gameObject());
    if (body == nullptr || body->rigidbody != &rigidbody) return rigidbody.mass_;
    if (body->body->GetType() == b2_dynamicBody) return body->body->GetMass();
    if (rigidbody.mass_ > 0.0f) return rigidbody.mass_;
    float mass = 0.0f;
    // Box2D reports no mass for static and kinematic bodies, so it is summed from the fixtures: a
    // 2 by 1 box of density 3 adds 6, an edge nothing.
    for (const b2Fixture* f = body->body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData data;
        f->GetMassData(&data);
        mass += data.mass;
    }
    return mass;
}

}  // namespace engine
