// A pressable UI control: an interactive flag and click handlers; its hit area is the UIRect
// on the same object.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace engine {

class UIRect;

class UIButton : public ComponentOf<UIButton> {
public:
    // A non-interactable button shows but ignores presses.
    bool interactable = true;

    // Handlers run in the order they were added. A handler copied with a template keeps the
    // handles it captured pointed into the copy.
    void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }

    // Whether a press now would click: the object is active, the button enabled and
    // interactable, and no animator above it has its subtree hidden or hiding.
    bool IsPressable() const;
    // Clicks as a player's tap does, if the button is pressable; returns whether it clicked.
    bool Press();

    UIRect* rect() const;

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
