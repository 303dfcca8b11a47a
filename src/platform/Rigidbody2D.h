// A rigid body: how the physics moves its object's colliders.
#pragma once

#include "platform/Component.h"
#include "platform/PhysicsTypes.h"
#include "platform/Vec2.h"

namespace engine {

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    // A copy takes the settings, not the motion.
    Rigidbody2D(const Rigidbody2D& o)
        : ComponentOf(o),
          bodyType_(o.bodyType_),
          gravityScale_(o.gravityScale_),
          density_(o.density_),
          mass_(o.mass_) {}
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }

    void SetGravityScale(float scale);

    // Density of the colliders' area; it gives the mass unless a mass is set.
    float density() const { return density_; }
    void SetDensity(float density);
    // The mass the body has when dynamic. SetMass with a value above 0 fixes it; 0 returns to
    // the mass from density (1 for a body without area).
    float mass() const;
    void SetMass(float mass);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Pushes the body through its centre; only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

protected:
    // Registration with the world's physics; final so that no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;
    void Changed();

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    float density_ = 1.0f;
    float mass_ = 0.0f;
    // The velocity while the body is not simulated (a template, or before it is enabled).
    Vec2 velocity_;
    bool registered_ = false;
};

}  // namespace engine
