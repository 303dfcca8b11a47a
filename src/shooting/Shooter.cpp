// The launcher's input step and its turn.
#include "shooting/Shooter.h"

#include <stdexcept>

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/UISystem.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The platform's default probe layers: all but layer 2, which stays out of raycasts.
constexpr uint32_t kDefaultRaycastLayers = ~engine::LayerBit(2);

}  // namespace

void Shooter::OnCreate() {
    RequireWired("Shooter", {{"shooterGun", shooterGun},
                             {"aim", aim},
                             {"flight", flight},
                             {"loader", loader},
                             {"links", links.IsComplete()}});
}

void Shooter::OnUpdate() {
    engine::UISystem& ui = world().ui();
    const engine::Input& input = world().input();
    // Touch input is taken wherever the platform offers it; on a desktop the mouse acts as
    // one finger, so there is no platform test here.
    if (ui.IsPointerOverUI() || ui.selected() != nullptr || !turn_.TakesInput() ||
        input.touchCount() != 1 || links.isHeldByAd()) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    const Vec3 position{touch.position.x, touch.position.y, 0.0f};
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!SwapControl(position)) BonusElectricControl(position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            CreateShooterLine(position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Shoot();
            break;
    }
}

GameObject* Shooter::ProbeTouch(Vec3 touchPosition) const {
    engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return nullptr;
    const Vec2 p = camera->ScreenToWorldPoint(touchPosition).xy();
    engine::Collider2D* c = world().physics().OverlapPoint(p, kDefaultRaycastLayers);
    return c != nullptr ? &c->gameObject() : nullptr;
}

bool Shooter::SwapControl(Vec3 touchPosition) {
    GameObject* found = ProbeTouch(touchPosition);
    if (found == nullptr || found->tag() != "Bubble Basket") return false;
    loader->Swap();
    return true;
}

bool Shooter::BonusElectricControl(Vec3 touchPosition) {
    if (turn_.IsBonusUsing()) return false;
    GameObject* found = ProbeTouch(touchPosition);
    if (found == nullptr || found->tag() != "Bonus Basket") return false;
    // With a fireball loaded, an electric bubble would throw the fireball away.
    if (loader->IsSpecialLoaded()) return true;
    links.useBonusElectric();
    return true;
}

void Shooter::GameOver() {
    turn_.EndGame();
    DisableLine();
}

}  // namespace twofold
