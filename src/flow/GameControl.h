// Runs one game in the game scene: its start (help, rating prompt, the field), the electric
// bonus bubble, the four bonus buttons paid from stored counts or by a rewarded video, the
// bonus wheel every 16 levels, game over, restart and the way back to the menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "flow/BonusButtons.h"
#include "persistence/PlayerData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"
#include "platform/UIText.h"
#include "rules/RewardType.h"
#include "services/Services.h"

namespace twofold {

class BonusWheel;
class Bubbles;
class PanelChangeBubbleSelect;
class PanelPause;
class PlayerDataControl;
class Rows;
class SaveLoad;
class Scores;
class Shooter;
class SoundControl;
class TimedMessage;

class GameControl : public engine::ComponentOf<GameControl> {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> panelGameOver;
    engine::Ref<engine::GameObject> templateRewardedGiftEffect;
    engine::Ref<BonusButtons> bonusButtonChangeBubble;
    engine::Ref<BonusButtons> bonusButtonBackToLastShoot;
    engine::Ref<BonusButtons> bonusButtonFireball;
    engine::Ref<BonusButtons> bonusButtonTimeReload;
    engine::Ref<engine::UIText> textLevelScore;
    engine::Ref<engine::UIText> textHighScore;
    engine::Ref<engine::UIText> textLevelScoreTitle;
    engine::Ref<engine::UIText> textChangeBubbleCount;
    engine::Ref<engine::UIText> textBackToLastShootCount;
    engine::Ref<engine::UIText> textTimePauseCount;
    engine::Ref<engine::UIText> textFireballCount;
    // Shown through the "IsShow" flag of its animator.
    engine::Ref<engine::GameObject> noConnectionMessage;
    engine::Ref<engine::GameObject> panelHelpScreen;
    engine::Ref<engine::GameObject> panelRateUsScreen;
    engine::Ref<engine::GameObject> panelBonusWheel;
    engine::Ref<engine::GameObject> bubbleElectric;
    engine::Ref<engine::GameObject> emojiEmptyBonus;
    engine::Ref<engine::TextLabel> textBonusCount;
    // The pictures of the four prizes that fly from the wheel to their buttons, by
    // RewardType; each object carries a PrizeFlight.
    std::array<engine::Ref<engine::GameObject>, 4> templatePrizeFlights;
    // Says that a video closed early paid nothing.
    engine::Ref<TimedMessage> noRewardMessage;

    engine::Ref<Shooter> shooter;
    engine::Ref<Scores> scores;
    engine::Ref<BonusWheel> bonusWheel;
    engine::Ref<engine::GameObject> panelBestScore;
    engine::Ref<PanelChangeBubbleSelect> panelChangeBubbleSelect;
    engine::Ref<PanelPause> panelPause;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    engine::Ref<PlayerDataControl> playerData;
    engine::Ref<SaveLoad> store;
    Services services;
    // The bonus being paid for.
    RewardType rewardType = RewardType::CHANGE_BUBBLE;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;

    // Buttons of the scene.
    void CloseHelpScreen();
    void GameRestart();
    void ReturnMenu();
    void RateNoThanks();
    void RateRemindMeLater();
    void Rate();
    void ChangeBubble();
    void TimePause();
    void BackToLastShoot();
    void Fireball();

    // Spends one owned electric bubble, loading it into the launcher.
    void UseBonusElectric();
    // Shows the game-over panel with the game's score.
    void GameOver(int score, bool isHighScoreChanged);
    // Opens the bonus wheel when the stored level is a multiple of 16.
    void WheelSpin();
    // Books the wheel's prize as one more stored bonus; its picture flies from the wheel to
    // its button, whose count changes when it lands.
    void BonusWheelSpinResult(RewardType bonusRewardType);
    // Grants the bonus in rewardType when result is true: the video was watched, or the
    // bonus was paid from a stored count. False says that nothing was paid.
    void RewardedVideoResult(bool result);
    void HideBonusBackToLastShootByUse(bool isHide);
    void HideBonusChangeBubbleByUse(bool isHide);
    void HideBonusFireballByUse(bool isHide);
    void HideBonusChangeBubbleByTime();
    void HideBonusFireballByTime();
    void HideBonusTimePauseByTime();
    // The fireball button is hidden while fewer than 4 rows remain.
    void RowCountControlForBonusDestroyBubbles();

    // Whether the no-connection message is shown now.
    bool IsNoConnectionMessageShown() const;
    // A full-screen advertisement covers the game (or a rewarded video is on its way): the
    // launcher and the row timer hold, as a phone holds a game that an ad takes the screen
    // from. Panels and pauses are left as they are, so each holds until its own release.
    bool IsHeldByAd() const;

protected:
    void OnStart() override;
    // The app losing the player: the aim is dropped and the game pauses (it never resumes by
    // itself); before the background and at the end the record is written.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    void RateUsScreenControl();
    void CloseRateUsScreen();
    void SetBonusElectric();
    void SetRewardedItemsCount();
    // A bonus button's press: paid from its stored count, else by a rewarded video.
    void UseBonus(RewardType type);
    static int32_t& StoredCount(PlayerData& data, RewardType type);
    // The label that shows the bonus's stored count.
    const engine::Ref<engine::UIText>& CountLabel(RewardType type) const;
    // Asks for a rewarded video for rewardType; where the platform has none, grants at once.
    void ShowRewardedVideo();
    void HideByTime(const engine::Ref<BonusButtons>& button, float duration);
    // The bonuses wait: a turn runs, a panel or an advertisement holds the launcher, or its
    // next bubble is on its way.
    bool IsBusy() const;
    bool OnAndroid() const;
    // The address rating opens here; empty when there is none.
    const std::string& RatePage() const;
    engine::Routine ShowNoConnectionMessage();
    // Drops the aim and opens the pause panel unless a panel holds the game already.
    void PauseForLeaving();
};

}  // namespace twofold
