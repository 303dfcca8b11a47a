// The UI's share of input: hit tests against UI rectangles, button presses and the selection.
#include "platform/UISystem.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/World.h"

namespace engine {

namespace {

// Where an element sits in the drawing order: the highest renderer on its object, else on its
// nearest ancestor that has one (a bare hit area over a picture belongs to that picture).
std::pair<int, int> DrawDepth(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        const std::vector<Renderer*> renderers = o->GetComponents<Renderer>();
        if (renderers.empty()) continue;
        std::pair<int, int> best{INT_MIN, INT_MIN};
        for (const Renderer* r : renderers)
            best = std::max(best, std::pair{r->sortingLayer, r->sortingOrder});
        return best;
    }
    return {0, 0};
}

// The button that a hit on this element presses: the nearest enabled one on the element's
// object or above it, so a label or icon inside a button presses the button.
UIButton* ButtonOf(const UIRect* hit) {
    if (hit == nullptr) return nullptr;
    for (const GameObject* o = &hit->gameObject(); o != nullptr; o = o->parent()) {
        for (UIButton* b : o->GetComponents<UIButton>()) {
            if (b->IsActiveAndEnabled()) return b;
        }
    }
    return nullptr;
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {}

UISystem::~UISystem() = default;

void UISystem::ProcessInput() {
    fingersOverUI_.clear();
    const std::vector<Touch>& touches = world_.input().touches();
    for (const Touch& touch : touches) {
        const int finger = touch.fingerId;
        UIRect* hit = HitTestScreen(touch.position);
        if (hit != nullptr) fingersOverUI_.insert(finger);

        // A finger not seen before begins now, even if it began and ended between two frames.
        const bool tracked = presses_.contains(finger);
        if (touch.phase == TouchPhase::Began || (!tracked && touch.phase != TouchPhase::Canceled)) {
            UIButton* button = ButtonOf(hit);
            if (button != nullptr && !button->IsPressable()) button = nullptr;
            presses_[finger] = button;
            // A touch anywhere but on a pressable button ends the selection.
            selected_ = button != nullptr ? &button->gameObject() : nullptr;
        }

        if (touch.phase == TouchPhase::Ended) {
            const Ref<UIButton> pressed = presses_[finger];
            presses_.erase(finger);
            if (pressed && ButtonOf(hit) == pressed.get()) pressed->Press();
        }
    }
    // Touches that are gone (cancelled ones included) are forgotten.
    std::erase_if(presses_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& touch) { return touch.fingerId == entry.first; });
    });
}

UIRect* UISystem::HitTest(Vec2 worldPoint) const {
    UIRect* best = nullptr;
    std::pair<int, int> bestDepth;
    // Later elements lie over earlier ones at equal depth, so ties go to the later one.
    world_.VisitObjectsOfType<UIRect>([&](UIRect& rect) {
        if (!rect.raycastTarget || !rect.IsActiveAndEnabled() || !rect.Contains(worldPoint)) return;
        const std::pair<int, int> depth = DrawDepth(rect.gameObject());
        if (best == nullptr || depth >= bestDepth) {
            best = &rect;
            bestDepth = depth;
        }
    });
    return best;
}

std::optional<Vec2> UISystem::ScreenToWorld(Vec2 screen) const {
    Camera* camera = Camera::Main(world_);
    if (camera == nullptr) return std::nullopt;
    return camera->ScreenToWorldPoint(Vec3(screen)).xy();
}

UIRect* UISystem::HitTestScreen(Vec2 screen) const {
    const std::optional<Vec2> point = ScreenToWorld(screen);
    return point ? HitTest(*point) : nullptr;
}

}  // namespace engine
