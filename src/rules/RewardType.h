// The bonuses that a rewarded video or the bonus wheel grants.
#pragma once

#include <cstdint>

namespace twofold {

enum class RewardType : std::int32_t {
    CHANGE_BUBBLE = 0,
    TIME_PAUSE = 1,
    BACK_TO_LAST_SHOOT = 2,
    FIREBALL = 3,
};

}  // namespace twofold
