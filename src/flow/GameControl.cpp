// The game control.
#include "flow/GameControl.h"

#include "flow/Scores.h"
#include "grid/Bubbles.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "shooting/Shooter.h"

namespace twofold {

void GameControl::OnCreate() {
    shooter = world().FindObjectOfType<Shooter>();
    scores = world().FindObjectOfType<Scores>();
}

void GameControl::OnStart() {
    SoundControl::Play(SoundIndex::GAME_START);
    Bubbles& bubbles = Bubbles::Instance();
    bubbles.CreateStartRows();
    bubbles.CreateBasketBubble();
    bubbles.CreateShooterFirstBubble();
    // No shot to go back to yet.
    HideBonusBackToLastShootByUse(true);
}

void GameControl::UseBonusElectric() {
    if (!shooter || shooter->IsShooting || shooter->IsPaused) return;
    PlayerData* data = PlayerDataControl::Instance().PlayerData();
    if (data == nullptr || data->BONUS_BUBBLE <= 0) return;
    SoundControl::Play(SoundIndex::BONUS_ELECTRIC_USE);
    data->BONUS_BUBBLE -= 1;
    Bubbles::Instance().CreateBonusBubble();
}

void GameControl::GameOver(int, bool isHighScoreChanged) {
    SoundControl::Play(isHighScoreChanged ? SoundIndex::MERGE_BIG_NUMGER : SoundIndex::GAME_OVER);
}

void GameControl::HideBonusBackToLastShootByUse(bool isHide) {
    if (bonusButtonBackToLastShoot) bonusButtonBackToLastShoot->IsHidingByUse = isHide;
}

void GameControl::HideBonusChangeBubbleByUse(bool isHide) {
    if (bonusButtonChangeBubble) bonusButtonChangeBubble->IsHidingByUse = isHide;
}

void GameControl::HideBonusFireballByUse(bool isHide) {
    if (bonusButtonFireball) bonusButtonFireball->IsHidingByUse = isHide;
}

void GameControl::HideByTime(const engine::Ref<BonusButtons>& button, float duration) {
    if (button) StartRoutine(button->StartHideTimer(duration));
}

void GameControl::HideBonusChangeBubbleByTime() {
    HideByTime(bonusButtonChangeBubble, GameConstants::BONUS_BUTTON_CHANGE_BUBBLE_HIDE_TIME);
}

void GameControl::HideBonusFireballByTime() {
    HideByTime(bonusButtonFireball, GameConstants::BONUS_BUTTON_FIREBALL_HIDE_TIME);
}

void GameControl::HideBonusTimePauseByTime() {
    HideByTime(bonusButtonTimeReload, GameConstants::BONUS_BUTTON_TIME_RELOAD_HIDE_TIME);
}

void GameControl::RowCountControlForBonusDestroyBubbles() {
    HideBonusFireballByUse(Rows::Instance().Count() < 4);
}

}  // namespace twofold
