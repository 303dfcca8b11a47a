// The pause panel.
#include "flow/PanelPause.h"

#include "flow/Scores.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveUnsavedProgress.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "rules/SceneIndex.h"
#include "shooting/Shooter.h"

namespace twofold {

void PanelPause::CheckWired() const {
    RequireWired("PanelPause", {{"shooter", shooter},
                                {"scores", scores},
                                {"gameControl", gameControl},
                                {"playerData", playerData},
                                {"sound", sound},
                                {"help", help}});
}

void PanelPause::ShowHidePauseMenu(bool isShow) {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    SetShown(isShow);
}

void PanelPause::SetShown(bool isShow) {
    // A player who pauses may leave the app next.
    if (isShow) SaveUnsavedProgress(*playerData);
    gameObject().SetActive(isShow);
    // The pause lets go of its own hold only: a panel that opened under it (the wheel after
    // the shot in flight) still holds the launcher once the pause is gone.
    if (isShow) {
        shooter->turn().Hold(Turn::Holder::Pause);
    } else {
        shooter->turn().Release(Turn::Holder::Pause);
    }
}

void PanelPause::MenuHome() {
    PlayerData& data = *playerData->PlayerData();
    if (scores->GetLevelScore() > data.HIGH_SCORE) data.HIGH_SCORE = scores->GetLevelScore();
    SaveUnsavedProgress(*playerData);
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    world().LoadScene(SceneIndex::MENU);
}

}  // namespace twofold
