// The game control: one game's run from its start to game over (help and rating prompt, the
// four bonus buttons and the electric basket with their payments, the wheel, leaving and
// coming back). It is longer than our other files because each of these is a handful of short
// handlers the game scene's buttons call; they share the bonus state and the launcher's holds,
// and split apart they would only pass that state back and forth.
#include "flow/GameControl.h"

#include <algorithm>
#include <limits>
#include <string>

#include "field/Bubbles.h"
#include "flow/BonusWheel.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/PrizeFlight.h"
#include "flow/Scores.h"
#include "flow/TimedMessage.h"
#include "flow/TopPanel.h"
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
#include "rules/RequireWired.h"
#include "rules/SceneIndex.h"
#include "services/AppURL.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

// Runs the bonuses and the panels around one game as short handlers that end in calls to the
// field, the launcher and the scores. A bonus press goes through UseBonus, which pays with a
// stored count or, when none is left, goes on to a connection check and a rewarded video. Both
// ways meet in RewardedVideoResult, which acts on the bonus remembered in rewardType. Help, the
// rating prompt, the bubble choice and the wheel each hold the launcher's turn under a name of
// their own, so closing one does not free a turn another still holds.
constexpr double kNoConnectionMessageTime = 1.2;
constexpr double kGiftEffectLife = 1.0;
// The fireball button needs this many rows in the field.
constexpr int kFireballMinimumRows = 4;

// A stored count reads as how many are held ("x2"), not as a reward being paid.
std::string CountText(int count) {
    // Zero gives an empty text, so a label with nothing in stock shows no "x0".
    return count != 0 ? "x" + std::to_string(count) : std::string();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    object->SetActive(show);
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
    // Reached only by a value outside the enum, which is reported as a change of bubble.
    return 1;
}

}  // namespace

// The four prize flights are checked by index. BonusWheelSpinResult picks one by the numeric value
// of its RewardType, so the order of the names here, of the array and of the enum must stay the
// same.
void GameControl::CheckWired() const {
    RequireWired("GameControl",
                 {{"panelGameOver", panelGameOver},
                  {"templateRewardedGiftEffect", templateRewardedGiftEffect},
                  {"bonusButtonChangeBubble", bonusButtonChangeBubble},
                  {"bonusButtonBackToLastShoot", bonusButtonBackToLastShoot},
                  {"bonusButtonFireball", bonusButtonFireball},
                  {"bonusButtonTimeReload", bonusButtonTimeReload},
                  {"textLevelScore", textLevelScore},
                  {"textHighScore", textHighScore},
                  {"textChangeBubbleCount", textChangeBubbleCount},
                  {"textBackToLastShootCount", textBackToLastShootCount},
                  {"textTimePauseCount", textTimePauseCount},
                  {"textFireballCount", textFireballCount},
                  {"noConnectionMessage", noConnectionMessage},
                  {"panelHelpScreen", panelHelpScreen},
                  {"panelRateUsScreen", panelRateUsScreen},
                  {"panelBonusWheel", panelBonusWheel},
                  {"bubbleElectric", bubbleElectric},
                  {"emojiEmptyBonus", emojiEmptyBonus},
                  {"textBonusCount", textBonusCount},
                  {"templatePrizeFlights[CHANGE_BUBBLE]", templatePrizeFlights[0]},
                  {"templatePrizeFlights[TIME_PAUSE]", templatePrizeFlights[1]},
                  {"templatePrizeFlights[BACK_TO_LAST_SHOOT]", templatePrizeFlights[2]},
                  {"templatePrizeFlights[FIREBALL]", templatePrizeFlights[3]},
                  {"noRewardMessage", noRewardMessage},
                  {"shooter", shooter},
                  {"scores", scores},
                  {"bonusWheel", bonusWheel},
                  {"panelBestScore", panelBestScore},
                  {"panelChangeBubbleSelect", panelChangeBubbleSelect},
                  {"panelPause", panelPause},
                  {"bubbles", bubbles},
                  {"rows", rows},
                  {"sound", sound},
                  {"playerData", playerData},
                  {"store", store},
                  {"services.ads", services.ads},
                  {"services.analytics", services.analytics},
                  {"services.connection", services.connection}});
}

bool GameControl::OnAndroid() const {
    return world().application().platform() == engine::RuntimePlatform::Android;
}

void GameControl::OnStart() {
    if (OnAndroid()) {
        services.ads->ShowInterstitial();
        services.ads->ShowBanner();
    }
    if (!store->GetBool(Settings::IS_HELP_SCREEN_SHOWED)) {
        Show(panelHelpScreen, true);
        // Holds the turn while the help covers the field; CloseHelpScreen releases it under the
        // same name.
        shooter->turn().Hold(Turn::Holder::Help);
    }
    RateUsScreenControl();
    SetBonusElectric();
    SetRewardedItemsCount();

    sound->PlaySound(SoundIndex::GAME_START);
    bubbles->CreateStartRows();
    bubbles->CreateBasketBubble();
    bubbles->CreateShooterFirstBubble();
    // No shot to go back to yet.
    HideBonusBackToLastShootByUse(true);
}

// --- Help and rating ---

void GameControl::CloseHelpScreen() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    Show(panelHelpScreen, false);
    // Stored on closing, not on opening, so a game left with the help still up shows it again next
    // time.
    store->SetBool(Settings::IS_HELP_SCREEN_SHOWED, true);
    shooter->turn().Release(Turn::Holder::Help);
}

// Shows the rating prompt once the high score has reached the stored target, then moves the target
// past that score. With a table of 100, 500, 1000, a target of 100 at index 0 and a high score of
// 600, the loop steps to 500 and then 1000, and stores 1000 with index 2.
void GameControl::RateUsScreenControl() {
    const int status = store->GetInt(Settings::RATE_US_STATUS);
    // Either final answer ends the prompts for good; "remind me later" stores no status and so
    // does not stop here.
    if (status == static_cast<int>(RateUsStatus::COMPLETE) ||
        status == static_cast<int>(RateUsStatus::NO_THANKS)) {
        return;
    }
    // A desktop build without a page of its own has nowhere to send a rating.
    if (RatePage().empty()) return;
    // Wider than the stored int, because stepping past the end of the table adds its last entry
    // again and again and could overflow an int.
    long long target = store->GetInt(Settings::RATE_US_SHOW_TARGET_POINT);
    int index = store->GetInt(Settings::RATE_US_SHOW_POINTS_INDEX);
    const long long highScore = playerData->PlayerData()->HIGH_SCORE;
    if (highScore < target) return;
    const auto& points = GameConstants::RATE_US_SHOW_POINTS;
    const int last = static_cast<int>(points.size()) - 1;
    while (target < highScore) {
        // A target that cannot move forward (none stored, or a broken one) would never pass
        // the score; step from the table instead.
        const long long next = index >= 0 && index + 1 <= last
                                   ? points[static_cast<size_t>(index + 1)]
                                   : target + points[static_cast<size_t>(last)];
        // At least one point forward each pass, so the loop ends even if the table's next entry is
        // not above the target.
        target = std::max(next, target + 1);
        ++index;
    }
    // The new target is stored before the player answers, so closing the prompt in whatever way
    // leaves the next one waiting for that score.
    store->SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, index);
    // Cut to the largest int, the widest value the store's SetInt is given here.
    store->SetInt(Settings::RATE_US_SHOW_TARGET_POINT,
                  static_cast<int>(std::min<long long>(target, std::numeric_limits<int>::max())));
    Show(panelRateUsScreen, true);
    shooter->turn().Hold(Turn::Holder::Rate);
}

void GameControl::CloseRateUsScreen() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    Show(panelRateUsScreen, false);
    // The first game's help can stand under the prompt; it holds the game until it closes.
    shooter->turn().Release(Turn::Holder::Rate);
}

// The prompt is closed first, which also releases its hold, and the answer is stored before the
// page opens and may take the player out of the game.
void GameControl::Rate() {
    CloseRateUsScreen();
    services.analytics->RateApp(1);
    store->SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::COMPLETE));
    world().application().OpenURL(RatePage());
}

const std::string& GameControl::RatePage() const {
    return AppURL::ForPlatform(world().application().platform());
}

void GameControl::RateNoThanks() {
    CloseRateUsScreen();
    services.analytics->RateApp(2);
    store->SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::NO_THANKS));
}

void GameControl::RateRemindMeLater() {
    CloseRateUsScreen();
}

// --- The electric bubble and the counts ---

void GameControl::SetBonusElectric() {
    const int owned = playerData->PlayerData()->BONUS_BUBBLE;
    textBonusCount->text = CountText(owned);
    // The basket shows either the electric bubble or the empty emoji, decided by the same count,
    // so the two are never up together.
    Show(bubbleElectric, owned != 0);
    Show(emojiEmptyBonus, owned == 0);
}

void GameControl::SetRewardedItemsCount() {
    PlayerData& data = *playerData->PlayerData();
    for (const RewardType type : {RewardType::CHANGE_BUBBLE, RewardType::BACK_TO_LAST_SHOOT,
                                  RewardType::TIME_PAUSE, RewardType::FIREBALL}) {
        // Refreshes all four labels from the record. Changing a stored count does not touch its
        // label, so this must be called afterwards.
        CountLabel(type)->text = CountText(StoredCount(data, type));
    }
}

// Asked before a bonus is paid for: a press during a shot, a pause, a full-screen advertisement or
// while the next bubble is on its way is dropped and costs nothing.
bool GameControl::IsBusy() const {
    const Turn& turn = shooter->turn();
    return turn.IsShooting() || turn.IsPaused() || IsHeldByAd() || turn.IsNextBubbleOnItsWay();
}

bool GameControl::IsHeldByAd() const {
    return services.ads->IsFullScreenAdUp();
}

void GameControl::UseBonusElectric() {
    if (IsBusy()) return;
    PlayerData& data = *playerData->PlayerData();
    // Unlike the four bonus buttons, an empty stock ends here; no video is offered in its place.
    if (data.BONUS_BUBBLE <= 0) return;
    sound->PlaySound(SoundIndex::BONUS_ELECTRIC_USE);
    data.BONUS_BUBBLE -= 1;
    // Paid and saved before the bubble is made, so leaving the game straight after does not bring
    // the count back.
    playerData->Save();
    SetBonusElectric();
    bubbles->CreateBonusBubble();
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

// Pays for a bonus in one of two ways. With a count of 2, the press saves 1 and the bonus starts
// at once, with no connection needed. With 0, the bonus waits for the connection check and then
// for the video's result.
void GameControl::UseBonus(RewardType type) {
    if (IsBusy()) return;
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    // A reference into the player record, so lowering it changes what Save writes; a copy would
    // leave the bonus unpaid.
    int32_t& count = StoredCount(*playerData->PlayerData(), type);
    if (count > 0) {
        count -= 1;
        playerData->Save();
        SetRewardedItemsCount();
        // RewardedVideoResult is told only whether to pay, so the type must be set before it is
        // called.
        rewardType = type;
        RewardedVideoResult(true);
        return;
    }
    // The type is captured by value because the check can answer after this method has returned.
    StartRoutine(services.connection->Check([this, type](bool connected) {
        if (!connected) {
            StartRoutine(ShowNoConnectionMessage());
            return;
        }
        rewardType = type;
        ShowRewardedVideo();
    }));
}

// Returns a reference so that callers can raise or lower the count in place. The change-bubble
// count sits after the switch, which gives every path a return.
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

// Must pair each type with the same bonus as StoredCount does, or a label would show another
// bonus's count.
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
    if (!OnAndroid()) {
        RewardedVideoResult(true);
        return;
    }
    services.ads->ShowRewarded(*this);
}

// Starts the bonus in rewardType, whether it was paid from the stock or by a video. A false result
// shows the message and returns before anything is hidden, started or reported.
void GameControl::RewardedVideoResult(bool result) {
    if (!result) {
        noRewardMessage->Show();
        return;
    }
    switch (rewardType) {
        case RewardType::CHANGE_BUBBLE:
            HideBonusChangeBubbleByUse(true);
            panelChangeBubbleSelect->Show(true);
            // Keeps the launcher from shooting while the player picks a value in the panel.
            shooter->turn().Hold(Turn::Holder::Choice);
            break;
        case RewardType::TIME_PAUSE:
            sound->PlaySound(SoundIndex::BONUS_TIME_RELOAD_USE);
            // This button hides on a timer alone, while the other three are hidden here by their
            // use flag.
            HideBonusTimePauseByTime();
            scores->PauseTime();
            break;
        case RewardType::BACK_TO_LAST_SHOOT:
            sound->PlaySound(SoundIndex::BONUS_BACK_TO_LAST_SHOT_USE);
            bubbles->LoadBackupBubbles();
            // The shot has been taken back, so the button goes into the same hidden state as at
            // the start of a game.
            HideBonusBackToLastShootByUse(true);
            break;
        case RewardType::FIREBALL:
            sound->PlaySound(SoundIndex::BONUS_FIREBALL_USE);
            // A loaded fireball holds the row timer until it lands, so the hold is taken before
            // the bubble is made.
            shooter->turn().HoldRowTimer();
            HideBonusFireballByUse(true);
            bubbles->CreateBubbleFireball();
            break;
    }
    // A bonus paid from the stored count is reported here as well, not just one earned by a video.
    services.analytics->WatchRewarded(RewardEventCode(rewardType));
}

engine::Routine GameControl::ShowNoConnectionMessage() {
    auto flag = [this](bool show) {
        // Looked up on each call; a message object without an animator simply shows nothing.
        if (auto* anim = noConnectionMessage->GetComponent<engine::Animator>()) {
            anim->SetBool("IsShow", show);
        }
    };
    flag(true);
    co_await engine::WaitSeconds(kNoConnectionMessageTime);
    flag(false);
}

bool GameControl::IsNoConnectionMessageShown() const {
    const auto* anim = noConnectionMessage->GetComponent<engine::Animator>();
    // A message without an animator counts as not shown.
    return anim && anim->GetBool("IsShow");
}

// --- Button hiding ---

void GameControl::HideBonusBackToLastShootByUse(bool isHide) {
    // Sets only the use flag. A running hide timer has its own flag, so passing false does not
    // bring the button back before that timer ends.
    bonusButtonBackToLastShoot->IsHidingByUse = isHide;
}

void GameControl::HideBonusChangeBubbleByUse(bool isHide) {
    bonusButtonChangeBubble->IsHidingByUse = isHide;
}

void GameControl::HideBonusFireballByUse(bool isHide) {
    bonusButtonFireball->IsHidingByUse = isHide;
}

void GameControl::HideByTime(const engine::Ref<BonusButtons>& button, float duration) {
    // The wait runs as a routine, so this returns at once and the button hides when its own
    // routine next reads the flag.
    StartRoutine(button->StartHideTimer(duration));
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
    // Written both ways on each call: 3 rows hide the button, and 4 let it return unless its timer
    // still runs.
    HideBonusFireballByUse(rows->Count() < kFireballMinimumRows);
}

// --- The wheel, game over, leaving ---

void GameControl::WheelSpin() {
    // Goes on only when the level divides evenly: with a wheel every 16 levels, 32 % 16 = 0 opens
    // it and 33 % 16 = 1 does not.
    if (playerData->PlayerData()->CURRENT_LEVEL % GameConstants::COMPLETE_LEVEL_FOR_BONUS_WHEEL !=
        0) {
        return;
    }
    // Two separate holds: one stops shots, the other stops new rows from coming.
    // BonusWheelSpinResult must release both.
    shooter->turn().Hold(Turn::Holder::Wheel);
    shooter->turn().HoldRowTimer();
    bonusWheel->Show(true);
}

// Pays the prize at once and shows it later. The count is raised and saved before the flight
// starts, so leaving while the prize is in the air does not lose it; the label changes only when
// the flight lands.
void GameControl::BonusWheelSpinResult(RewardType bonusRewardType) {
    sound->PlaySound(SoundIndex::WHEEL_SPIN_SUCCESS);
    const engine::Ref<engine::UIText>& text = CountLabel(bonusRewardType);
    StoredCount(*playerData->PlayerData(), bonusRewardType) += 1;
    engine::Vec3 at = text->gameObject().position();
    // Start and end are both put at depth 0, so the prize flies in one plane whatever the depth of
    // the label and the wheel.
    at.z = 0.0f;
    playerData->Save();
    shooter->turn().Release(Turn::Holder::Wheel);
    shooter->turn().ReleaseRowTimer();
    // A spin that ends while the player is away hands the game to the pause panel, as leaving
    // would have done had the wheel not held it.
    const engine::Application& app = world().application();
    if (!app.hasFocus() || app.isInBackground()) PauseForLeaving();
    const engine::Ref<engine::GameObject> effect = templateRewardedGiftEffect;
    // Called after this method has returned, so the effect and the position are captured by value;
    // references to these locals would dangle.
    auto landed = [this, effect, at] {
        SetRewardedItemsCount();
        world().Destroy(&world().Instantiate(*effect, at), kGiftEffectLife);
    };
    const engine::GameObject& flight =
        *templatePrizeFlights.at(static_cast<size_t>(bonusRewardType));
    // The template must carry a PrizeFlight, since the pointer is used without a check.
    PrizeFlight* flier = world().Instantiate(flight, at).GetComponent<PrizeFlight>();
    engine::Vec3 from = bonusWheel->wheel->position();
    from.z = 0.0f;
    flier->Fly(from, at, landed);
}

void GameControl::GameOver(int score, bool isHighScoreChanged) {
    const int stored = playerData->PlayerData()->HIGH_SCORE;
    Show(panelGameOver, true);
    textLevelScore->text = std::to_string(score);
    // The caller decides whether this is a record. With a score of 900 and a stored best of 1200
    // the panel shows both; with a new record the score fills both texts, so it does not matter
    // whether the record has been updated yet.
    if (isHighScoreChanged) {
        sound->PlaySound(SoundIndex::MERGE_BIG_NUMGER);
        textHighScore->text = std::to_string(score);
        Show(panelBestScore, true);
        services.analytics->HighScore();
    } else {
        sound->PlaySound(SoundIndex::GAME_OVER);
        textHighScore->text = std::to_string(stored);
    }
}

// --- The app's life ---

void GameControl::OnApplicationFocus(bool hasFocus) {
    // Losing focus only pauses; progress is saved when the app is paused or quits. Gaining focus
    // does nothing, so the player resumes by hand.
    if (!hasFocus) PauseForLeaving();
}

void GameControl::OnApplicationPause(bool isPaused) {
    if (!isPaused) return;
    PauseForLeaving();
    SaveUnsavedProgress(*playerData);
}

void GameControl::OnApplicationQuit() {
    SaveUnsavedProgress(*playerData);
}

void GameControl::PauseForLeaving() {
    // A finger held as the app left is lifted without a shot.
    shooter->DisableLine();
    // After game over there is nothing left to pause.
    if (shooter->turn().IsGameOver()) return;
    // A panel that is already open stays on top, and the pause panel is not laid over it.
    if (FindTopPanel(*this) != TopPanel::None) return;
    panelPause->SetShown(true);
}

void GameControl::GameRestart() {
    // Saved before the scene is loaded, because loading replaces the objects that hold this game's
    // progress.
    SaveUnsavedProgress(*playerData);
    world().LoadScene(store->GetInt(Settings::GAME_SCENE_INDEX));
}

void GameControl::ReturnMenu() {
    SaveUnsavedProgress(*playerData);
    world().LoadScene(SceneIndex::MENU);
}

}  // namespace twofold
