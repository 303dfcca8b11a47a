// Holds the player record in memory for the game scene.
#pragma once

#include <optional>

#include "persistence/PlayerData.h"
#include "rules/Singleton.h"

namespace twofold {

class PlayerDataControl : public Singleton<PlayerDataControl> {
public:
    // The record in memory; null when no record could be read.
    ::twofold::PlayerData* PlayerData() { return record_ ? &*record_ : nullptr; }
    void SetPlayerData(const ::twofold::PlayerData& data) { record_ = data; }

private:
    std::optional<::twofold::PlayerData> record_ = ::twofold::PlayerData{};
};

}  // namespace twofold
