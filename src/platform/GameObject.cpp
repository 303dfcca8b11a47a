// Scene objects: the transform and the hierarchy.
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace engine {

// Keeps a tree of objects whose stored transforms are relative to the parent. World values are
// worked out on each call by recursing up to the root, so moving an ancestor needs no update below
// it. SetParent changes both ends of the link, and the World is told of active changes and new
// components.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    // Reported even when an inactive ancestor keeps activeInHierarchy as it was.
    world_->OnActiveChanged(*this);
}

bool GameObject::SurvivesLoads() const {
    const GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o->survives_;
}

Vec3 GameObject::position() const {
    if (parent_ == nullptr)
        return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
}

float GameObject::rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->rotation() + localRotation_;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = parent_ == nullptr ? worldDegrees : worldDegrees - parent_->rotation();
}

Vec3 GameObject::lossyScale() const {
    if (parent_ == nullptr)
        return localScale_;
    return Vec3::Scale(parent_->lossyScale(), localScale_);
}

Vec2 GameObject::up() const {
    return Rotate({0.0f, 1.0f}, rotation());
}

Vec2 GameObject::right() const {
    return Rotate({1.0f, 0.0f}, rotation());
}

// Scale, then turn, then move: local (1, 0) under scale 2, rotation 90 and position (5, 5) lands
// at (5, 7).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Vec3 scaled = Vec3::Scale(local, lossyScale());
    const Vec2 turned = Rotate(scaled.xy(), rotation());
    const Vec3 p = position();
    return {p.x + turned.x, p.y + turned.y, p.z + scaled.z};
}

// Undoes TransformPoint in reverse order: move, turn, scale.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 p = position();
    const Vec2 turned = Rotate(Vec2{world.x - p.x, world.y - p.y}, -rotation());
    const Vec3 s = lossyScale();
    // An axis scaled to 0 has no inverse; it gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(turned.x, s.x), div(turned.y, s.y), div(world.z - p.z, s.z)};
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this)
        return;
    // Taken before the link changes, because these are all computed through parent_.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = activeInHierarchy();
    if (parent_ != nullptr)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        const Vec3 ps = parent_ != nullptr ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // The object's own flag is unchanged here, but the new ancestors may switch it on or off.
    if (wasActive != activeInHierarchy())
        world_->OnActiveChanged(*this);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name)
            return c;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name)
            return c;
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a later direct child.
        if (GameObject* d = c->FindDescendant(name))
            return d;
    }
    return nullptr;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before OnAttached, so the component already knows its owner when the world hears of it.
    component->owner_ = this;
    // The move below empties the pointer; the component itself stays put on the heap, so this
    // reference remains valid.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->OnAttached(c);
    return c;
}

}  // namespace engine
