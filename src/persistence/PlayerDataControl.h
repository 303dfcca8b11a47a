// Holds the player record in memory for the game scene and writes it back to the file. It lives
// on an object that survives scene loads, next to the store it reads and writes through.
#pragma once

#include <optional>

#include "persistence/PlayerData.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class SaveLoad;

class PlayerDataControl : public engine::ComponentOf<PlayerDataControl> {
public:
    // The store of the player file; set where the holder is made.
    engine::Ref<SaveLoad> store;

    // The record in memory, read from the file on first use; a zero record when there is no
    // file. Never null.
    ::twofold::PlayerData* PlayerData();
    void SetPlayerData(const ::twofold::PlayerData& data);
    // Writes the held record to the player file unless the file holds it already. Every
    // change calls it; called again (at a pause, before the background, at the end, on leaving
    // the game) it writes what a failed write left unsaved.
    void Save();
    // Reads the file again. A game scene does this as it is built, so the holder holds what
    // the menu wrote by itself; progress a failed save left unsaved is kept instead while the
    // file is as the holder last knew it.
    void Reload();

private:
    bool loaded_ = false;
    std::optional<::twofold::PlayerData> record_;
    // What the file holds as far as the holder knows: as read, or as last written.
    std::optional<::twofold::PlayerData> saved_;
};

}  // namespace twofold
