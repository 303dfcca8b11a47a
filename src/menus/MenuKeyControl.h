// The menu's keys: the back key closes the question shown, else asks before quitting; enter
// plays, or says yes to the quit question.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class MenuControl;

class MenuKeyControl : public engine::ComponentOf<MenuKeyControl> {
public:
    // Set by the scene: the menu, and what closes the help when it is shown (true when it
    // was shown), since the help lies over every question.
    engine::Ref<MenuControl> menu;
    std::function<bool()> closeShownHelp;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;

protected:
    void OnUpdate() override;
};

}  // namespace twofold
