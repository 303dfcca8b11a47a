// The orthographic camera's conversions and the lookup of the main camera.
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace engine {

// Converts points between world, viewport and screen for a view centred on the camera's object,
// and finds the main camera. The viewport pair does the real arithmetic; the screen pair only
// scales by the pixel size around it. Position, view size and screen size are read at each call,
// so a change to them takes effect at once.
float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = gameObject().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // Viewport 0..1 is stretched to -1..1 around the eye. With orthographicSize 5 on a 1920 by
    // 1080 screen, halfWidth is about 8.89, so x = 1 lands 8.89 right of the eye and x = 0.5 on
    // it.
    return {eye.x + (viewport.x * 2.0f - 1.0f) * halfWidth,
            eye.y + (viewport.y * 2.0f - 1.0f) * halfHeight, eye.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = gameObject().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    auto toUnit = [](float offset, float half) {
        // A view of no extent answers with the centre instead of dividing by zero. Otherwise an
        // offset of 2.5 with a half of 5 gives (0.5 + 1) * 0.5 = 0.75.
        return half == 0.0f ? 0.5f : (offset / half + 1.0f) * 0.5f;
    };
    return {toUnit(world.x - eye.x, halfWidth), toUnit(world.y - eye.y, halfHeight),
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Camera* Camera::Main(World& world) {
    // Asked several times a frame: the cameras, found by type, rather than every object by tag.
    Camera* found = nullptr;
    int count = 0;
    world.VisitObjectsOfType<Camera>([&](Camera& camera) {
        if (camera.gameObject().tag() != "MainCamera" || !camera.IsActiveAndEnabled()) return;
        if (found == nullptr) found = &camera;
        ++count;
    });
    // With one match or none the visit has already settled the answer, whatever its order. Only
    // several matches need the slower search by tag.
    if (count <= 1) return found;
    // Of several, the first tagged object's, in the order the objects were made.
    for (GameObject* go : world.FindGameObjectsWithTag("MainCamera")) {
        // One object may carry several cameras, so disabled ones are passed over here too.
        for (Camera* camera : go->GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
