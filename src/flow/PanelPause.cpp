// The pause panel.
#include "flow/PanelPause.h"

#include "flow/Scores.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveUnsavedProgress.h"
#include "platform/World.h"
#include "rules/SceneIndex.h"
#include "shooting/Shooter.h"

namespace twofold {

void PanelPause::ShowHidePauseMenu(bool isShow) {
    SoundControl::Play(SoundIndex::BUTTON_CLICK);
    SetShown(isShow);
}

void PanelPause::SetShown(bool isShow) {
    if (!shooter) shooter = world().FindObjectOfType<Shooter>();
    // A player who pauses may leave the app next.
    if (isShow) SaveUnsavedProgress();
    gameObject().SetActive(isShow);
    // The pause lets go of its own hold only: a panel that opened under it (the wheel after
    // the shot in flight) still holds the launcher once the pause is gone.
    if (!shooter) return;
    if (isShow) {
        shooter->turn().Hold(Turn::Holder::Pause);
    } else {
        shooter->turn().Release(Turn::Holder::Pause);
    }
}

void PanelPause::MenuHome() {
    if (!scores) scores = world().FindObjectOfType<Scores>();
    PlayerDataControl& control = PlayerDataControl::Instance();
    if (PlayerData* data = control.PlayerData(); scores && data != nullptr) {
        if (scores->GetLevelScore() > data->HIGH_SCORE) {
            data->HIGH_SCORE = scores->GetLevelScore();
        }
    }
    SaveUnsavedProgress();
    SoundControl::Play(SoundIndex::BUTTON_CLICK);
    world().LoadScene(SceneIndex::MENU);
}

}  // namespace twofold
