// The border along the screen's left, bottom and right edges, and the camera shake.
#include "shooting/CameraControl.h"

#include <vector>

#include "platform/Camera.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace twofold {

using engine::Vec3;

void CameraControl::OnStart() {
    const Vec3 p = gameObject().position();
    startPos = p.xy();
    cameraDepth = p.z;
    SetBorder();
}

void CameraControl::SetBorder() {
    engine::GameObject& border = world().CreateObject("Border Area");
    border.SetPosition(Vec3{});
    border.SetTag("Border");
    border.SetParent(&gameObject());
    auto& edge = border.AddComponent<engine::EdgeCollider2D>();
    const engine::Camera& camera = *GetComponent<engine::Camera>();
    const float near = camera.nearClipPlane;
    auto corner = [&](float x, float y) {
        return camera.ViewportToWorldPoint(Vec3{x, y, near}).xy();
    };
    // Open at the top: left edge, bottom edge, right edge.
    edge.SetPoints({corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
}

void CameraControl::ShakeMainCamera(engine::World& world, float power, float duration) {
    if (engine::Camera* camera = engine::Camera::Main(world)) {
        if (auto* control = camera->gameObject().GetComponent<CameraControl>()) {
            control->CameraShake(power, duration);
        }
    }
}

void CameraControl::CameraShake(float power, float duration) {
    StopAllRoutines();
    StartRoutine(Shake(power, duration));
}

engine::Routine CameraControl::Shake(float power, float duration) {
    const Vec3 rest{startPos, cameraDepth};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const engine::Vec2 r = world().random().InsideUnitCircle();
        gameObject().SetPosition(Vec3{startPos + r * power, cameraDepth});
        elapsed += world().clock().deltaTime();
        co_await engine::NextFrame();
    }
    gameObject().SetPosition(rest);
}

}  // namespace twofold
