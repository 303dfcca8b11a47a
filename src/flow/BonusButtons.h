// A bonus button that slides out of view while its bonus is in use or cooling down, and
// comes back with a small effect.
#pragma once

#include "flow/BonusEmoji.h"
#include "merge/MoveAndRotateControl.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/Vec3.h"

namespace twofold {

class BonusButtons : public engine::ComponentOf<BonusButtons> {
public:
    // Set by the scene.
    engine::Ref<BonusEmoji> bonusEmoji;
    engine::Ref<engine::GameObject> templateBonusButtonEnableEffect;
    // World units per second of the slide.
    float moveSpeed = 200.0f;

    engine::Ref<MoveAndRotateControl> moveAndRotateControl;
    engine::Ref<engine::UIRect> uiRect;
    engine::Ref<engine::UIButton> button;
    // Local position when shown, taken when first updated.
    engine::Vec3 startPos;
    // Local position when hidden; set by the scene.
    engine::Vec3 hidePos{0.0f, -30.0f, 0.0f};
    bool IsHidingByUse = false;
    bool IsHidingByTime = false;
    // The return effect has played since the button was last hidden.
    bool isEffectCreated = true;

    // Hides the button for hideDuration seconds; the game control runs it. Overlapping
    // timers are not merged: the first to finish shows the button again.
    engine::Routine StartHideTimer(float hideDuration);
    // Hidden, on its way out or back, or not yet taking presses again.
    bool IsHidden() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Switches whether the button takes presses and touches, as it leaves or reaches home.
    void TakePresses(bool take);
    engine::Routine ShowAndHideControl();
};

}  // namespace twofold
