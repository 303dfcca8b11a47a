// Base of the 2D colliders: offset, trigger flag, world bounds and registration with physics.
#pragma once

#include "platform/Component.h"
#include "platform/PhysicsTypes.h"
#include "platform/Vec2.h"

namespace engine {

class Collider2D : public Component {
public:
    enum class Kind { Circle, Box, Edge };

    // Shift of the shape in the object's local units.
    Vec2 offset;
    // A trigger is seen by queries but neither pushes bodies nor produces contacts.
    bool isTrigger = false;

    Collider2D() = default;
    // A copy takes the settings; it registers on its own once enabled.
    Collider2D(const Collider2D& o) : Component(o), offset(o.offset), isTrigger(o.isTrigger) {}
    ~Collider2D() override;

    virtual Kind kind() const = 0;
    // The world box around the shape at the object's current transform.
    Bounds bounds() const;

protected:
    // Registration with the world's physics; final so that no subclass can skip it.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;
    bool registered_ = false;
};

}  // namespace engine
