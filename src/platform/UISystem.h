// The UI's share of input: which element the pointer is over, presses and clicks of buttons,
// and the selected element.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace engine {

class UIButton;
class UIRect;
class World;

class UISystem {
public:
    explicit UISystem(World& world);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // Runs at the start of each frame's update phase, before any component's update: a press
    // begins when a touch begins over a pressable button and clicks when the same touch ends
    // over the same button.
    void ProcessInput();

    // Whether any touch of this frame, or the given finger's, is over a raycast target.
    bool IsPointerOverUI() const { return !fingersOverUI_.empty(); }
    bool IsPointerOverUI(int fingerId) const { return fingersOverUI_.contains(fingerId); }
    // The object of the button last pressed, until a touch begins anywhere else.
    GameObject* selected() const { return selected_.get(); }

    // The topmost raycast target under a world point, or none.
    UIRect* HitTest(Vec2 worldPoint) const;

private:
    std::optional<Vec2> ScreenToWorld(Vec2 screen) const;
    UIRect* HitTestScreen(Vec2 screen) const;

    World& world_;
    std::set<int> fingersOverUI_;
    // Each touch seen since it began, with the button it pressed (absent if none).
    std::map<int, Ref<UIButton>> presses_;
    Ref<GameObject> selected_;
};

}  // namespace engine
