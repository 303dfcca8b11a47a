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
    // Set by the scene: the emoji in its place, the effect of its return, and its own bob,
    // touch area and button.
    engine::Ref<BonusEmoji> bonusEmoji;
    engine::Ref<engine::GameObject> templateBonusButtonEnableEffect;
    engine::Ref<MoveAndRotateControl> moveAndRotateControl;
    engine::Ref<engine::UIRect> uiRect;
    engine::Ref<engine::UIButton> button;
    // World units per second of the slide.
    float moveSpeed = 200.0f;

    // Local position when shown, taken when first updated.
    engine::Vec3 startPos;
    // Local position when hidden; set by the scene.
    engine::Vec3 hidePos{0.0f, -30.0f, 0.0f};
    bool IsHidingByUse = false;
    bool IsHidingByTime = false;
    // The return effect has played since the button was last hidden.
    bool isEffectCreated = true;

    // Throws MissingWire unless the scene handed in every reference above.
    void CheckWired() const;
    // Hides the button for hideDuration seconds; the game control runs it. Overlapping
    // timers are not merged: the first to finish shows the button again.
    engine::Routine StartHideTimer(float hideDuration);
    // Hidden, on its way out or back, or not yet taking presses again.
    bool IsHidden() const;

protected:
    void OnStart() override;

private:
    // Switches whether the button takes presses and touches, as it leaves or reaches home.
    void TakePresses(bool take);
    engine::Routine ShowAndHideControl();
};

}  // namespace twofold
