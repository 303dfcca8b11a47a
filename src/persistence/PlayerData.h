// The player's stored progress and belongings: seven 32-bit integers, in file order.
#pragma once

#include <cstdint>

namespace twofold {

struct PlayerData {
    int32_t CURRENT_LEVEL = 0;
    int32_t HIGH_SCORE = 0;
    int32_t BONUS_BUBBLE = 0;
    int32_t CHANGE_BUBBLE_COUNT = 0;
    int32_t BACK_TO_LAST_SHOOT_COUNT = 0;
    int32_t TIME_PAUSE_COUNT = 0;
    int32_t FIREBALL_COUNT = 0;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace twofold
