// The title screen's component: a press of any key or a touch starts a game in the game
// scene laid out for this screen.
#pragma once

#include "platform/Component.h"

namespace twofold {

class TitleControl : public engine::ComponentOf<TitleControl> {
protected:
    void OnUpdate() override;

private:
    bool loading_ = false;
};

}  // namespace twofold
