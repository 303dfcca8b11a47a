// A bonus button's reasons to be hidden: in use, or cooling down for a time.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace twofold {

class BonusButtons : public engine::ComponentOf<BonusButtons> {
public:
    bool IsHidingByUse = false;
    bool IsHidingByTime = false;

    // Hides the button for hideDuration seconds; the game control runs it.
    engine::Routine StartHideTimer(float hideDuration);
};

}  // namespace twofold
