// Writes what failed saves left unsaved: the player record, then the preferences.
#include "persistence/SaveUnsavedProgress.h"

#include "persistence/PlayerDataControl.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {

void SaveUnsavedProgress() {
    PlayerDataControl::Instance().Save();
    engine::World::Current().preferences().Save();
}

}  // namespace twofold
