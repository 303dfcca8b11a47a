// The player's stored progress and belongings: seven 32-bit integers, in file order.
#pragma once

#include <array>
#include <cstdint>

#include "persistence/NrbfClass.h"

namespace twofold {

// Holds the progress as plain integers, while the NrbfClass specialisation ties each field to its
// stored name so that the generic conversion can copy it. A new field also needs a row in
// kMembers, after which FromNrbfObject refuses data with the former member count.
struct PlayerData {
    int32_t CURRENT_LEVEL = 0;
    int32_t HIGH_SCORE = 0;
    int32_t BONUS_BUBBLE = 0;
    int32_t CHANGE_BUBBLE_COUNT = 0;
    int32_t BACK_TO_LAST_SHOOT_COUNT = 0;
    int32_t TIME_PAUSE_COUNT = 0;
    int32_t FIREBALL_COUNT = 0;

    // PlayerDataControl compares records with this to skip saving unchanged progress.
    bool operator==(const PlayerData&) const = default;
};

template <>
struct NrbfClass<PlayerData> {
    static constexpr const char* kClassName = "PlayerData";
    // Rows are written in this order but matched by name on reading, so renaming one makes stored
    // data unreadable.
    static constexpr std::array<NrbfMember<PlayerData>, 7> kMembers = {{
        {"CURRENT_LEVEL", &PlayerData::CURRENT_LEVEL},
        {"HIGH_SCORE", &PlayerData::HIGH_SCORE},
        {"BONUS_BUBBLE", &PlayerData::BONUS_BUBBLE},
        {"CHANGE_BUBBLE_COUNT", &PlayerData::CHANGE_BUBBLE_COUNT},
        {"BACK_TO_LAST_SHOOT_COUNT", &PlayerData::BACK_TO_LAST_SHOOT_COUNT},
        {"TIME_PAUSE_COUNT", &PlayerData::TIME_PAUSE_COUNT},
        {"FIREBALL_COUNT", &PlayerData::FIREBALL_COUNT},
    }};
};

}  // namespace twofold
