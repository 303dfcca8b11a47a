// The one call that writes whatever progress a failed save left unsaved.
#pragma once

namespace twofold {

class PlayerDataControl;

// Writes the game scene's player record and the preference store where they differ from
// their files; does nothing when both files are up to date. Called where the player may leave:
// the pause panel, leaving or restarting the game.
void SaveUnsavedProgress(PlayerDataControl& playerData);

}  // namespace twofold
