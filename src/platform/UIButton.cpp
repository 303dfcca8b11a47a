// A pressable UI control.
#include "platform/UIButton.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/UIRect.h"

namespace engine {

bool UIButton::IsPressable() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (const Animator* animator = o->GetComponent<Animator>()) {
            if (!animator->IsInteractive())
                return false;
        }
    }
    return true;
}

bool UIButton::Press() {
    if (!IsPressable())
        return false;
    // A handler may change the list (or destroy this button): run the list as it was.
    const std::vector<std::function<void()>> handlers = onClick_;
    for (const auto& handler : handlers)
        handler();
    return true;
}

UIRect* UIButton::rect() const {
    return GetComponent<UIRect>();
}

}  // namespace engine
