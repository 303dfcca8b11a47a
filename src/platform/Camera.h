// The orthographic camera and its world, screen and viewport conversions.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {

class World;

// Screen points are pixels with the origin at the bottom left; viewport points run 0..1 across
// the screen.
class Camera : public ComponentOf<Camera> {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Rgb(0x192a3d);
    // Distance in front of the camera where its view begins.
    float nearClipPlane = 0.3f;

    // Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen and viewport points carry in z the distance in front of the camera; world
    // points carry their depth. The camera looks along +z and does not rotate its view.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    // The first active, enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* Main(World& world);
};

}  // namespace engine
