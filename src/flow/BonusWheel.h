// The bonus wheel that pays one stored bonus every 16 levels: shown by the game control,
// spun by its button, eight sectors of four prizes.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UIButton.h"
#include "rules/RewardType.h"

namespace twofold {

class GameControl;
class SoundControl;

class BonusWheel : public engine::ComponentOf<BonusWheel> {
public:
    // Set by the scene: the disc that turns, the panel's animator and its spin button.
    engine::Ref<engine::GameObject> wheel;
    // Fewest whole turns, and the upper bound (exclusive) of whole turns.
    int minSpin = 5;
    int maxSpin = 7;
    // Easing factor of the spin.
    float rotationSpeed = 1.0f;
    engine::Ref<GameControl> gameControl;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::UIButton> buttonSpin;
    engine::Ref<SoundControl> sound;
    RewardType bonusRewardType = RewardType::CHANGE_BUBBLE;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;
    void Show(bool isShow);
    void SpinWheel();
    // Whether the panel is shown (its "IsShow" flag is set).
    bool IsShown() const;
    // The prize of a wheel stopped at angle degrees (any angle; taken modulo 360): eight
    // 45-degree sectors, time pause, fireball, back to last shot, change bubble, twice round.
    static RewardType CalculateBonusRewardType(float angle, RewardType previous);

private:
    engine::Routine Spin();
};

}  // namespace twofold
