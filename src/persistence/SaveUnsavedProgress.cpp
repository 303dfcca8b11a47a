// Writes what failed saves left unsaved: the player record, then the preferences.
#include "persistence/SaveUnsavedProgress.h"

#include "persistence/PlayerDataControl.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {

void SaveUnsavedProgress(PlayerDataControl& playerData) {
    playerData.Save();
    playerData.world().preferences().Save();
}

}  // namespace twofold
