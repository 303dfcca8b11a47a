// Runs one game in the game scene: its start, the electric bonus bubble, the bonus buttons'
// hiding, and the end of the game.
#pragma once

#include "flow/BonusButtons.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "rules/RewardType.h"

namespace twofold {

class Scores;
class Shooter;

class GameControl : public engine::ComponentOf<GameControl> {
public:
    engine::Ref<BonusButtons> bonusButtonChangeBubble;
    engine::Ref<BonusButtons> bonusButtonBackToLastShoot;
    engine::Ref<BonusButtons> bonusButtonFireball;
    engine::Ref<BonusButtons> bonusButtonTimeReload;
    engine::Ref<Shooter> shooter;
    engine::Ref<Scores> scores;
    RewardType rewardType = RewardType::CHANGE_BUBBLE;

    // Spends one owned electric bubble, loading it into the launcher.
    void UseBonusElectric();
    void GameOver(int score, bool isHighScoreChanged);
    void HideBonusBackToLastShootByUse(bool isHide);
    void HideBonusChangeBubbleByUse(bool isHide);
    void HideBonusFireballByUse(bool isHide);
    void HideBonusChangeBubbleByTime();
    void HideBonusFireballByTime();
    void HideBonusTimePauseByTime();
    // The fireball button is hidden while fewer than 4 rows remain.
    void RowCountControlForBonusDestroyBubbles();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HideByTime(const engine::Ref<BonusButtons>& button, float duration);
};

}  // namespace twofold
