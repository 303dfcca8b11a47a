// The in-memory player record of the game scene.
#include "persistence/PlayerDataControl.h"

#include "persistence/SaveLoad.h"
#include "persistence/SaveStatus.h"

namespace twofold {

PlayerData* PlayerDataControl::PlayerData() {
    if (!loaded_) Reload();
    return record_ ? &*record_ : nullptr;
}

void PlayerDataControl::SetPlayerData(const ::twofold::PlayerData& data) {
    loaded_ = true;
    record_ = data;
}

void PlayerDataControl::Save() {
    if (!record_) return;
    if (record_ == saved_) {
        SaveStatus::Instance().dataFiles.Settled();
        return;
    }
    if (store->SavePlayerData(*record_)) saved_ = record_;
}

void PlayerDataControl::Reload() {
    // Progress that a failed save left unsaved stays while the file still holds what the
    // holder last knew there: nobody has written it since, and the next save writes it.
    const bool unsaved = loaded_ && record_ && record_ != saved_;
    if (unsaved && store->PeekPlayerData() == saved_) return;
    loaded_ = true;
    // A missing file (deleted, or never written because the directory refused it) starts the
    // player from a zero record, as the menu does, so the progress of this game is saved. So
    // does a file that cannot be read, but that progress stays in memory: nothing is saved
    // over such a file.
    record_ = store->LoadPlayerData().value_or(::twofold::PlayerData{});
    saved_ = store->PeekPlayerData();
}

}  // namespace twofold
