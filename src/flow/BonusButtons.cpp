// Bonus button hiding and return.
#include "flow/BonusButtons.h"

#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

namespace {
// Slides a bonus button between its home and a hidden place, driven by two flags: one set while
// its bonus is used, one by a timer. ShowAndHideControl reads both once a frame, so the button
// heads home only when both are clear. Presses, touches and the bob stop on the first hidden frame
// and come back together when home is reached. The emoji's flag is set the opposite way in the
// same pass.
constexpr double kEnableEffectLife = 2.0;
}  // namespace

void BonusButtons::CheckWired() const {
    RequireWired("BonusButtons",
                 {{"bonusEmoji", bonusEmoji},
                  {"templateBonusButtonEnableEffect", templateBonusButtonEnableEffect},
                  {"moveAndRotateControl", moveAndRotateControl},
                  {"uiRect", uiRect},
                  {"button", button}});
}

void BonusButtons::OnStart() {
    startPos = gameObject().localPosition();
    StartRoutine(ShowAndHideControl());
}

// isEffectCreated stays false from the first hidden frame until home is reached, so the slide back
// still counts as hidden.
bool BonusButtons::IsHidden() const {
    return IsHidingByUse || IsHidingByTime || !isEffectCreated || !button->interactable;
}

void BonusButtons::TakePresses(bool take) {
    button->interactable = take;
    // Out of its place the button lies over other controls (the baskets below it): it must
    // not stand between them and the finger.
    uiRect->raycastTarget = take;
}

engine::Routine BonusButtons::ShowAndHideControl() {
    for (;;) {
        engine::GameObject& object = gameObject();
        engine::Vec3 target = startPos;
        if (IsHidingByTime || IsHidingByUse) {
            // The slide below moves the button only while the bob is off, so the two never write
            // its position together.
            moveAndRotateControl->SetEnabled(false);
            TakePresses(false);
            target = hidePos;
            bonusEmoji->IsShow = true;
            isEffectCreated = false;
        } else {
            bonusEmoji->IsShow = false;
        }
        if (!moveAndRotateControl->enabled()) {
            object.SetLocalPosition(engine::MoveTowards(object.localPosition(), target,
                                                        moveSpeed * world().clock().deltaTime()));
        }
        // Equality is exact, so it relies on MoveTowards ending on the target itself.
        if (object.localPosition() == startPos && !isEffectCreated) {
            isEffectCreated = true;
            moveAndRotateControl->SetEnabled(true);
            TakePresses(true);
            world().Destroy(
                &world().Instantiate(*templateBonusButtonEnableEffect, object.position()),
                kEnableEffectLife);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine BonusButtons::StartHideTimer(float hideDuration) {
    IsHidingByTime = true;
    co_await engine::WaitSeconds(hideDuration);
    IsHidingByTime = false;
}

}  // namespace twofold
