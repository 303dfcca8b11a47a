// The main menu: best score, owned electric bubbles, the once-a-day gift, two electric
// bubbles for a rewarded video, the sound switch, rating, the leaderboard, the progress
// reset with its confirmation, the play button, and the question before quitting.
#pragma once

#include <array>
#include <functional>

#include "persistence/PlayerData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Texture.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "services/Services.h"

namespace twofold {

class MenuMapControl;
class SaveLoad;
class SoundControl;

class MenuControl : public engine::ComponentOf<MenuControl> {
public:
    // [0] shown while sound is on, [1] while it is off.
    std::array<engine::TexturePtr, 2> spriteSoundOnOff;
    engine::Ref<engine::UIImage> imageButtonSoundOnOff;
    engine::Ref<engine::UIText> textBestScore;
    engine::Ref<engine::UIText> textBonusBubbleCount;
    // Its object is shown when a daily gift is given.
    engine::Ref<engine::UIText> textDailyGift;
    engine::Ref<engine::GameObject> panelResetConfirm;
    engine::Ref<engine::GameObject> panelQuitConfirm;
    engine::Ref<engine::GameObject> dailyBonusEffect;
    // Says for a while that a video closed early paid nothing.
    std::function<void()> showNoRewardMessage;
    engine::Ref<MenuMapControl> menuMap;
    engine::Ref<SoundControl> sound;
    engine::Ref<SaveLoad> store;
    Services services;
    // The menu's own copy of the player record, read from the file when the menu starts.
    PlayerData playerData;

    // Electric bubbles a rewarded video earns.
    static constexpr int REWARDED_BONUS_BUBBLE = 2;
    // Seconds after the menu starts when the daily gift is checked.
    static constexpr double DAILY_BONUS_DELAY = 0.5;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;

    void Play();
    void SoundOnOff();
    void AddBonusBubble();
    // The rewarded video's outcome: true pays the electric bubbles, false says nothing was.
    void RewardedVideoResult(bool result);
    void Rate();
    void ShowLeaderboard();
    void ShowPanelResetConfirm(bool isShow);
    void ResetGame();
    void ShowPanelQuitConfirm(bool isShow);
    // Ends the app: the player said yes to the quit question.
    void QuitGame();

protected:
    void OnStart() override;
    void OnDestroy() override;
    // The app losing the player holds the menu's animations until it is back; before the
    // background and at the end the record and the preferences are written.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    bool OnAndroid() const;
    // Gives one electric bubble at the first menu visit of each calendar day.
    void DailyBonusControl();
    void RefreshSoundButton();
    void RefreshBonusBubbleCount();
    // Game time stands still while the app is unfocused or in the background.
    void HoldWhileAway();
    // Writes what a failed save left unsaved, before the app goes away.
    void SaveBeforeLeaving();

    // The last write of playerData failed: leaving the menu writes it again.
    bool unsaved_ = false;
};

}  // namespace twofold
