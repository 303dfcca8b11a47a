// The camera's fit to the screen, the border along the view's left, bottom and right edges,
// and the camera shake.
#include "shooting/CameraControl.h"

#include <algorithm>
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
    FitView();
    SetBorder();
}

void CameraControl::OnUpdate() {
    FitView();
}

void CameraControl::FitView() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    // Tall enough for the view's height and wide enough for its width, whichever the
    // screen's shape asks for more.
    camera.orthographicSize = ShownHeight(viewSize, camera.aspect()) / 2.0f;
}

float CameraControl::ShownHeight(engine::Vec2 viewSize, float aspect) {
    return std::max(viewSize.y, viewSize.x / aspect);
}

void CameraControl::SetBorder() {
    engine::GameObject& border = world().CreateObject("Border Area");
    border.SetPosition(Vec3{});
    border.SetTag("Border");
    border.SetParent(&gameObject());
    auto& edge = border.AddComponent<engine::EdgeCollider2D>();
    // The view's corners, which are the screen's corners on the layout's own shape and its
    // sides on every narrower one, so the walls stand at the field's sides whatever the
    // window. Open at the top: left edge, bottom edge, right edge.
    const engine::Vec2 half = viewSize * 0.5f;
    auto corner = [&](float x, float y) { return startPos + engine::Vec2{x * half.x, y * half.y}; };
    const engine::Vec2 floor{0.0f, bottomSpace};
    edge.SetPoints({corner(-1, 1), corner(-1, -1) + floor, corner(1, -1) + floor, corner(1, 1)});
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
