// The menu's keys: the back key closes the question shown, else asks before quitting; enter
// plays, or says yes to the quit question.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class MenuControl;

class MenuKeyControl : public engine::ComponentOf<MenuKeyControl> {
public:
    // Found at creation.
    engine::Ref<MenuControl> menu;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace twofold
