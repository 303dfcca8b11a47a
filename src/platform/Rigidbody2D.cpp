// Rigid bodies: settings kept on the component and applied to the body while it is simulated.
#include "platform/Rigidbody2D.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (registered_) world().physics().RemoveRigidbody(*this);
}

void Rigidbody2D::OnEnable() {
    // A template stays out of the simulation, and a body already registered is not added twice.
    if (registered_ || gameObject().IsTemplate()) return;
    world().physics().AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (registered_) world().physics().RemoveRigidbody(*this);
}

void Rigidbody2D::Changed() {
    // Before registration a setter only stores its value in the component.
    if (registered_) world().physics().UpdateRigidbody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Changed();
}

void Rigidbody2D::SetDensity(float density) {
    density_ = density;
    Changed();
}

float Rigidbody2D::mass() const {
    // Outside the simulation this is the mass as set, so it reads 0 when the mass is to come from
    // density.
    return registered_ ? world().physics().MassOf(*this) : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // Negative values and NaN fail the comparison and become 0, which selects the mass from
    // density.
    mass_ = mass > 0.0f ? mass : 0.0f;
    Changed();
}

Vec2 Rigidbody2D::velocity() const {
    return registered_ ? world().physics().VelocityOf(*this) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (registered_) world().physics().SetVelocityOf(*this, velocity);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    // Unlike a velocity, a force on an unregistered body is dropped, not kept for later.
    if (registered_) world().physics().AddForceTo(*this, force, mode);
}

}  // namespace engine
