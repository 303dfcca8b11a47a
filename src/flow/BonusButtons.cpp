// Bonus button hiding.
#include "flow/BonusButtons.h"

namespace twofold {

engine::Routine BonusButtons::StartHideTimer(float hideDuration) {
    IsHidingByTime = true;
    co_await engine::WaitSeconds(hideDuration);
    IsHidingByTime = false;
}

}  // namespace twofold
