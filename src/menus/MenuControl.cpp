// The main menu's buttons, the daily gift and the rewarded electric bubbles.
#include "menus/MenuControl.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "menus/MenuMapControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/AspectRatio.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "rules/RateUsStatus.h"
#include "rules/RequireWired.h"
#include "rules/SceneIndex.h"
#include "services/AppURL.h"

namespace twofold {

namespace {

// Counts stop at the largest the record can hold instead of wrapping round to negative.
int32_t AddCapped(int32_t count, int32_t more) {
    return count > std::numeric_limits<int32_t>::max() - more ? std::numeric_limits<int32_t>::max()
                                                              : count + more;
}

}  // namespace

void MenuControl::CheckWired() const {
    RequireWired("MenuControl", {{"spriteSoundOnOff[on]", spriteSoundOnOff[0]},
                                 {"spriteSoundOnOff[off]", spriteSoundOnOff[1]},
                                 {"imageButtonSoundOnOff", imageButtonSoundOnOff},
                                 {"textBestScore", textBestScore},
                                 {"textBonusBubbleCount", textBonusBubbleCount},
                                 {"textDailyGift", textDailyGift},
                                 {"panelResetConfirm", panelResetConfirm},
                                 {"panelQuitConfirm", panelQuitConfirm},
                                 {"dailyBonusEffect", dailyBonusEffect},
                                 {"showNoRewardMessage", showNoRewardMessage},
                                 {"menuMap", menuMap},
                                 {"sound", sound},
                                 {"store", store},
                                 {"services.ads", services.ads},
                                 {"services.analytics", services.analytics},
                                 {"services.gameServices", services.gameServices}});
}

bool MenuControl::OnAndroid() const {
    return world().application().platform() == engine::RuntimePlatform::Android;
}

void MenuControl::OnStart() {
    // The banner belongs to the game scenes.
    if (OnAndroid()) services.ads->RemoveBanner();
    // Without a readable record the menu works on the record a first run writes.
    const std::optional<PlayerData> record = store->LoadPlayerData();
    playerData = record.value_or(PlayerData{});
    textBestScore->text = std::to_string(playerData.HIGH_SCORE);
    RefreshSoundButton();
    RefreshBonusBubbleCount();
    menuMap->ShowLevelReached(playerData.CURRENT_LEVEL);
    Invoke("DailyBonusControl", DAILY_BONUS_DELAY, [this] { DailyBonusControl(); });
    HoldWhileAway();
}

void MenuControl::OnDestroy() {
    // Whatever scene comes next keeps its own time.
    world().clock().SetHeld(false);
}

void MenuControl::DailyBonusControl() {
    const engine::DateTime last =
        engine::DateTime::Parse(store->GetGeneral(Settings::GAME_OPEN_DATE));
    const engine::DateTime today = world().application().Now();
    const bool gifted = store->GetBool(Settings::FIRST_DAILY_GIFT);
    if (engine::DateTime::SameDay(last, today) && gifted) return;
    // A gift could not be kept in a player file that could not be read; it waits for a day
    // when the file can be read again.
    if (!store->CanSavePlayerData()) return;

    sound->PlaySound(SoundIndex::WHEEL_SPIN_SUCCESS);
    playerData.BONUS_BUBBLE = AddCapped(playerData.BONUS_BUBBLE, 1);
    // The day's gift is marked, its date and flag in one save, before the record is written:
    // an app killed in between has given it once at most.
    {
        const engine::Preferences::Batch batch = store->PreferenceBatch();
        store->SetGeneral(Settings::GAME_OPEN_DATE, today.ToText());
        store->SetBool(Settings::FIRST_DAILY_GIFT, true);
    }
    unsaved_ = !store->SavePlayerData(playerData);
    RefreshBonusBubbleCount();
    dailyBonusEffect->SetActive(true);
    textDailyGift->gameObject().SetActive(true);
}

void MenuControl::Play() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    int scene = store->GetInt(Settings::GAME_SCENE_INDEX);
    bool known = false;
    for (const int game : SceneIndex::GAME)
        known = known || game == scene;
    // The first-run setup stores a game scene at every start; a value that names none falls
    // back to the scene for this screen rather than leaving the player on the menu.
    if (!known) {
        scene = GameSceneIndexForScreen(world().application().screenWidth(),
                                        world().application().screenHeight());
    }
    world().LoadScene(scene);
}

void MenuControl::SoundOnOff() {
    const bool on = store->GetBool(Settings::IS_SOUND_ON);
    store->SetBool(Settings::IS_SOUND_ON, !on);
    RefreshSoundButton();
    sound->IsSoundOn = !on;
    sound->SetMusic();
    // Only a switch that has just turned sound on is heard.
    if (!on) sound->PlaySound(SoundIndex::BUTTON_CLICK);
}

void MenuControl::AddBonusBubble() {
    // Elsewhere than on Android there are no advertisements: the reward comes at once.
    if (!OnAndroid()) {
        RewardedVideoResult(true);
        return;
    }
    services.ads->ShowRewarded(*this);
}

void MenuControl::RewardedVideoResult(bool result) {
    if (!result) {
        showNoRewardMessage();
        return;
    }
    services.analytics->WatchRewarded(0);
    playerData.BONUS_BUBBLE = AddCapped(playerData.BONUS_BUBBLE, REWARDED_BONUS_BUBBLE);
    unsaved_ = !store->SavePlayerData(playerData);
    RefreshBonusBubbleCount();
}

void MenuControl::Rate() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    services.analytics->RateApp(0);
    store->SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::COMPLETE));
    const std::string& page = AppURL::ForPlatform(world().application().platform());
    if (!page.empty()) world().application().OpenURL(page);
}

void MenuControl::ShowLeaderboard() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    services.gameServices->ShowLeaderboardUI();
}

void MenuControl::ShowPanelResetConfirm(bool isShow) {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    panelResetConfirm->SetActive(isShow);
}

void MenuControl::ResetGame() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    const bool reset = store->ResetGame();
    // The reset turned the stored sound on: the music and the switch's clicks follow it.
    if (reset) sound->SetMusic();
    sound->SetSound();
    world().LoadScene(SceneIndex::MENU);
}

void MenuControl::ShowPanelQuitConfirm(bool isShow) {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    panelQuitConfirm->SetActive(isShow);
}

void MenuControl::QuitGame() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    world().application().Quit();
}

// --- The app's life ---

void MenuControl::OnApplicationFocus(bool) {
    HoldWhileAway();
}

void MenuControl::OnApplicationPause(bool isPaused) {
    HoldWhileAway();
    if (isPaused) SaveBeforeLeaving();
}

void MenuControl::OnApplicationQuit() {
    SaveBeforeLeaving();
}

void MenuControl::HoldWhileAway() {
    const engine::Application& app = world().application();
    world().clock().SetHeld(!app.hasFocus() || app.isInBackground());
}

void MenuControl::SaveBeforeLeaving() {
    if (unsaved_) unsaved_ = !store->SavePlayerData(playerData);
    world().preferences().Save();
}

void MenuControl::RefreshSoundButton() {
    const bool on = store->GetBool(Settings::IS_SOUND_ON);
    imageButtonSoundOnOff->texture = spriteSoundOnOff[on ? 0 : 1];
}

void MenuControl::RefreshBonusBubbleCount() {
    textBonusBubbleCount->text = std::to_string(playerData.BONUS_BUBBLE);
}

}  // namespace twofold
