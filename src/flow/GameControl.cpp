// The game control.
#include "flow/GameControl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "flow/BonusWheel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/PrizeFlight.h"
#include "flow/Scores.h"
#include "flow/TimedMessage.h"
#include "flow/TopPanel.h"
#include "field/Bubbles.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveUnsavedProgress.h"
#include "persistence/Settings.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/RateUsStatus.h"
#include "rules/SceneIndex.h"
#include "services/AdsControl.h"
#include "services/AnalyticsControl.h"
#include "services/AppURL.h"
#include "services/ConnectionCheck.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

constexpr double kNoConnectionMessageTime = 1.2;
constexpr double kGiftEffectLife = 1.0;
// The fireball button needs this many rows in the field.
constexpr int kFireballMinimumRows = 4;

// A stored count reads as how many are held ("x2"), not as a reward being paid.
std::string CountText(int count) {
    return count != 0 ? "x" + std::to_string(count) : std::string();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SavePlayer() {
    PlayerDataControl::Instance().Save();
}

AnalyticsControl* Analytics() {
    return AnalyticsControl::instance.get();
}

// The analytics code of each bonus's reward event.
int RewardEventCode(RewardType type) {
    switch (type) {
        case RewardType::CHANGE_BUBBLE:
            return 1;
        case RewardType::BACK_TO_LAST_SHOOT:
            return 2;
        case RewardType::TIME_PAUSE:
            return 3;
        case RewardType::FIREBALL:
            return 4;
    }
    return 1;
}

}  // namespace

void GameControl::OnCreate() {
    if (panelGameOver) panelBestScore = panelGameOver->FindDescendant("Panel Best Score");
    shooter = world().FindObjectOfType<Shooter>(true);
    scores = world().FindObjectOfType<Scores>(true);
    panelChangeBubbleSelect = world().FindObjectOfType<PanelChangeBubbleSelect>(true);
    panelPause = world().FindObjectOfType<PanelPause>(true);
    if (panelBonusWheel) bonusWheel = panelBonusWheel->GetComponentInChildren<BonusWheel>(true);
}

bool GameControl::OnAndroid() const {
    return world().application().platform() == engine::RuntimePlatform::Android;
}

void GameControl::OnStart() {
    if (AdsControl* ads = AdsControl::instance.get(); ads && OnAndroid()) {
        ads->ShowInterstitial();
        ads->ShowBanner();
    }
    SaveLoad& store = SaveLoad::Instance();
    if (!store.GetBool(Settings::IS_HELP_SCREEN_SHOWED)) {
        Show(panelHelpScreen, true);
        if (shooter) shooter->IsPaused = true;
    }
    RateUsScreenControl();
    SetBonusElectric();
    SetRewardedItemsCount();

    SoundControl::Play(SoundIndex::GAME_START);
    Bubbles& bubbles = Bubbles::Instance();
    bubbles.CreateStartRows();
    bubbles.CreateBasketBubble();
    bubbles.CreateShooterFirstBubble();
    // No shot to go back to yet.
    HideBonusBackToLastShootByUse(true);
}

// --- Help and rating ---

void GameControl::CloseHelpScreen() {
    SoundControl::Play(SoundIndex::BUTTON_CLICK);
    Show(panelHelpScreen, false);
    SaveLoad::Instance().SetBool(Settings::IS_HELP_SCREEN_SHOWED, true);
    if (shooter) shooter->IsPaused = false;
}

void GameControl::RateUsScreenControl() {
    SaveLoad& store = SaveLoad::Instance();
    const int status = store.GetInt(Settings::RATE_US_STATUS);
    if (status == static_cast<int>(RateUsStatus::COMPLETE) ||
        status == static_cast<int>(RateUsStatus::NO_THANKS)) {
        return;
    }
    // A desktop build without a page of its own has nowhere to send a rating.
    if (RatePage().empty()) return;
    long long target = store.GetInt(Settings::RATE_US_SHOW_TARGET_POINT);
    int index = store.GetInt(Settings::RATE_US_SHOW_POINTS_INDEX);
    const PlayerData* data = PlayerDataControl::Instance().PlayerData();
    const long long highScore = data ? data->HIGH_SCORE : 0;
    if (highScore < target) return;
    const auto& points = GameConstants::RATE_US_SHOW_POINTS;
    const int last = static_cast<int>(points.size()) - 1;
    while (target < highScore) {
        // A target that cannot move forward (none stored, or a broken one) would never pass
        // the score; step from the table instead.
        const long long next = index >= 0 && index + 1 <= last
                                   ? points[static_cast<size_t>(index + 1)]
                                   : target + points[static_cast<size_t>(last)];
        target = std::max(next, target + 1);
        ++index;
    }
    store.SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, index);
    store.SetInt(Settings::RATE_US_SHOW_TARGET_POINT,
                 static_cast<int>(std::min<long long>(target, std::numeric_limits<int>::max())));
    Show(panelRateUsScreen, true);
    if (shooter) shooter->IsPaused = true;
}

void GameControl::CloseRateUsScreen() {
    SoundControl::Play(SoundIndex::BUTTON_CLICK);
    Show(panelRateUsScreen, false);
    // The first game's help can stand under the prompt; the game stays paused until it closes.
    const bool helpShown = panelHelpScreen && panelHelpScreen->activeSelf();
    if (shooter && !helpShown) shooter->IsPaused = false;
}

void GameControl::Rate() {
    CloseRateUsScreen();
    if (AnalyticsControl* analytics = Analytics()) analytics->RateApp(1);
    SaveLoad::Instance().SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::COMPLETE));
    world().application().OpenURL(RatePage());
}

const std::string& GameControl::RatePage() const {
    return AppURL::ForPlatform(world().application().platform());
}

void GameControl::RateNoThanks() {
    CloseRateUsScreen();
    if (AnalyticsControl* analytics = Analytics()) analytics->RateApp(2);
    SaveLoad::Instance().SetInt(Settings::RATE_US_STATUS,
                                static_cast<int>(RateUsStatus::NO_THANKS));
}

void GameControl::RateRemindMeLater() {
    CloseRateUsScreen();
}

// --- The electric bubble and the counts ---

void GameControl::SetBonusElectric() {
    const PlayerData* data = PlayerDataControl::Instance().PlayerData();
    const int owned = data ? data->BONUS_BUBBLE : 0;
    if (textBonusCount) textBonusCount->text = CountText(owned);
    Show(bubbleElectric, owned != 0);
    Show(emojiEmptyBonus, owned == 0);
}

void GameControl::SetRewardedItemsCount() {
    PlayerData* data = PlayerDataControl::Instance().PlayerData();
    PlayerData none;
    PlayerData& d = data ? *data : none;
    for (const RewardType type : {RewardType::CHANGE_BUBBLE, RewardType::BACK_TO_LAST_SHOOT,
                                  RewardType::TIME_PAUSE, RewardType::FIREBALL}) {
        if (const engine::Ref<engine::UIText>& label = CountLabel(type)) {
            label->text = CountText(StoredCount(d, type));
        }
    }
}

bool GameControl::IsBusy() const {
    return !shooter || shooter->IsShooting || shooter->IsPaused || IsHeldByAd() ||
           shooter->IsNextBubbleOnItsWay();
}

bool GameControl::IsHeldByAd() const {
    const AdsControl* ads = AdsControl::instance.get();
    return ads != nullptr && ads->IsFullScreenAdUp();
}

void GameControl::UseBonusElectric() {
    if (IsBusy()) return;
    PlayerData* data = PlayerDataControl::Instance().PlayerData();
    if (data == nullptr || data->BONUS_BUBBLE <= 0) return;
    SoundControl::Play(SoundIndex::BONUS_ELECTRIC_USE);
    data->BONUS_BUBBLE -= 1;
    SavePlayer();
    SetBonusElectric();
    Bubbles::Instance().CreateBonusBubble();
}

// --- Bonus buttons and rewards ---

void GameControl::ChangeBubble() {
    UseBonus(RewardType::CHANGE_BUBBLE);
}

void GameControl::TimePause() {
    UseBonus(RewardType::TIME_PAUSE);
}

void GameControl::BackToLastShoot() {
    UseBonus(RewardType::BACK_TO_LAST_SHOOT);
}

void GameControl::Fireball() {
    UseBonus(RewardType::FIREBALL);
}

void GameControl::UseBonus(RewardType type) {
    if (IsBusy()) return;
    SoundControl::Play(SoundIndex::BUTTON_CLICK);
    PlayerData* data = PlayerDataControl::Instance().PlayerData();
    int32_t* count = data ? &StoredCount(*data, type) : nullptr;
    if (count != nullptr && *count > 0) {
        *count -= 1;
        SavePlayer();
        SetRewardedItemsCount();
        rewardType = type;
        RewardedVideoResult(true);
        return;
    }
    StartRoutine(ConnectionCheck::Instance().Check([this, type](bool connected) {
        if (!connected) {
            StartRoutine(ShowNoConnectionMessage());
            return;
        }
        rewardType = type;
        ShowRewardedVideo();
    }));
}

int32_t& GameControl::StoredCount(PlayerData& data, RewardType type) {
    switch (type) {
        case RewardType::TIME_PAUSE:
            return data.TIME_PAUSE_COUNT;
        case RewardType::BACK_TO_LAST_SHOOT:
            return data.BACK_TO_LAST_SHOOT_COUNT;
        case RewardType::FIREBALL:
            return data.FIREBALL_COUNT;
        case RewardType::CHANGE_BUBBLE:
            break;
    }
    return data.CHANGE_BUBBLE_COUNT;
}

const engine::Ref<engine::UIText>& GameControl::CountLabel(RewardType type) const {
    switch (type) {
        case RewardType::TIME_PAUSE:
            return textTimePauseCount;
        case RewardType::BACK_TO_LAST_SHOOT:
            return textBackToLastShootCount;
        case RewardType::FIREBALL:
            return textFireballCount;
        case RewardType::CHANGE_BUBBLE:
            break;
    }
    return textChangeBubbleCount;
}

void GameControl::ShowRewardedVideo() {
    // Elsewhere than on Android there are no advertisements: the reward comes at once.
    AdsControl* ads = AdsControl::instance.get();
    if (!OnAndroid() || ads == nullptr) {
        RewardedVideoResult(true);
        return;
    }
    ads->ShowRewarded(*this);
}

void GameControl::RewardedVideoResult(bool result) {
    if (!result) {
        if (noRewardMessage) noRewardMessage->Show();
        return;
    }
    Bubbles& bubbles = Bubbles::Instance();
    switch (rewardType) {
        case RewardType::CHANGE_BUBBLE:
            HideBonusChangeBubbleByUse(true);
            if (panelChangeBubbleSelect) panelChangeBubbleSelect->Show(true);
            if (shooter) shooter->IsPaused = true;
            break;
        case RewardType::TIME_PAUSE:
            SoundControl::Play(SoundIndex::BONUS_TIME_RELOAD_USE);
            HideBonusTimePauseByTime();
            if (scores) scores->PauseTime();
            break;
        case RewardType::BACK_TO_LAST_SHOOT:
            SoundControl::Play(SoundIndex::BONUS_BACK_TO_LAST_SHOT_USE);
            bubbles.LoadBackupBubbles();
            HideBonusBackToLastShootByUse(true);
            break;
        case RewardType::FIREBALL:
            SoundControl::Play(SoundIndex::BONUS_FIREBALL_USE);
            if (scores) scores->IsPaused = true;
            HideBonusFireballByUse(true);
            bubbles.CreateBubbleFireball();
            break;
    }
    if (AnalyticsControl* analytics = Analytics())
        analytics->WatchRewarded(RewardEventCode(rewardType));
}

engine::Routine GameControl::ShowNoConnectionMessage() {
    auto flag = [this](bool show) {
        if (!noConnectionMessage) return;
        if (auto* anim = noConnectionMessage->GetComponent<engine::Animator>()) {
            anim->SetBool("IsShow", show);
        }
    };
    flag(true);
    co_await engine::WaitSeconds(kNoConnectionMessageTime);
    flag(false);
}

bool GameControl::IsNoConnectionMessageShown() const {
    if (!noConnectionMessage) return false;
    const auto* anim = noConnectionMessage->GetComponent<engine::Animator>();
    return anim && anim->GetBool("IsShow");
}

// --- Button hiding ---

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
    HideBonusFireballByUse(Rows::Instance().Count() < kFireballMinimumRows);
}

// --- The wheel, game over, leaving ---

void GameControl::WheelSpin() {
    const PlayerData* data = PlayerDataControl::Instance().PlayerData();
    // Without a record there is no stored level to count from, and no count to pay into.
    if (data == nullptr ||
        data->CURRENT_LEVEL % GameConstants::COMPLETE_LEVEL_FOR_BONUS_WHEEL != 0) {
        return;
    }
    if (shooter) shooter->IsPaused = true;
    if (scores) scores->IsPaused = true;
    if (bonusWheel) bonusWheel->Show(true);
}

void GameControl::BonusWheelSpinResult(RewardType bonusRewardType) {
    SoundControl::Play(SoundIndex::WHEEL_SPIN_SUCCESS);
    PlayerData* data = PlayerDataControl::Instance().PlayerData();
    const engine::Ref<engine::UIText>& text = CountLabel(bonusRewardType);
    if (data != nullptr) StoredCount(*data, bonusRewardType) += 1;
    engine::Vec3 at{0.0f, 0.0f, 0.0f};
    if (text) {
        at = text->gameObject().position();
        at.z = 0.0f;
    }
    SavePlayer();
    if (shooter) shooter->IsPaused = false;
    if (scores) scores->IsPaused = false;
    // A spin that ends while the player is away hands the game to the pause panel, as leaving
    // would have done had the wheel not held it.
    const engine::Application& app = world().application();
    if (!app.hasFocus() || app.isInBackground()) PauseForLeaving();
    const engine::Ref<engine::GameObject> effect = templateRewardedGiftEffect;
    auto landed = [this, effect, at] {
        SetRewardedItemsCount();
        if (effect) world().Destroy(&world().Instantiate(*effect, at), kGiftEffectLife);
    };
    const auto index = static_cast<size_t>(bonusRewardType);
    const engine::Ref<engine::GameObject> flight =
        index < templatePrizeFlights.size() ? templatePrizeFlights[index] : nullptr;
    PrizeFlight* flier =
        flight && text ? world().Instantiate(*flight, at).GetComponent<PrizeFlight>() : nullptr;
    if (flier == nullptr) {
        landed();
        return;
    }
    engine::Vec3 from = bonusWheel && bonusWheel->wheel ? bonusWheel->wheel->position()
                                                        : engine::Vec3{0.0f, 0.0f, 0.0f};
    from.z = 0.0f;
    flier->Fly(from, at, landed);
}

void GameControl::GameOver(int score, bool isHighScoreChanged) {
    const PlayerData* data = PlayerDataControl::Instance().PlayerData();
    const int stored = data ? data->HIGH_SCORE : score;
    Show(panelGameOver, true);
    if (textLevelScore) textLevelScore->text = std::to_string(score);
    if (isHighScoreChanged) {
        SoundControl::Play(SoundIndex::MERGE_BIG_NUMGER);
        if (textHighScore) textHighScore->text = std::to_string(score);
        Show(panelBestScore, true);
        if (AnalyticsControl* analytics = Analytics()) analytics->HighScore();
    } else {
        SoundControl::Play(SoundIndex::GAME_OVER);
        if (textHighScore) textHighScore->text = std::to_string(stored);
    }
}

// --- The app's life ---

void GameControl::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PauseForLeaving();
}

void GameControl::OnApplicationPause(bool isPaused) {
    if (!isPaused) return;
    PauseForLeaving();
    SaveUnsavedProgress();
}

void GameControl::OnApplicationQuit() {
    SaveUnsavedProgress();
}

void GameControl::PauseForLeaving() {
    // A finger held as the app left is lifted without a shot.
    if (shooter) shooter->DisableLine();
    if (shooter && shooter->isGameOver) return;
    if (FindTopPanel(*this) != TopPanel::None) return;
    if (panelPause) panelPause->SetShown(true);
}

void GameControl::GameRestart() {
    SaveUnsavedProgress();
    world().LoadScene(SaveLoad::Instance().GetInt(Settings::GAME_SCENE_INDEX));
}

void GameControl::ReturnMenu() {
    SaveUnsavedProgress();
    world().LoadScene(SceneIndex::MENU);
}

}  // namespace twofold
