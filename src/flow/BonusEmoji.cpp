// The emoji of a hidden bonus button.
#include "flow/BonusEmoji.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

void BonusEmoji::OnCreate() {
    moveAndRotateControl = GetComponent<MoveAndRotateControl>();
    uiRect = GetComponent<engine::UIRect>();
}

void BonusEmoji::OnStart() {
    startPos = gameObject().localPosition();
    StartRoutine(ShowAndHideControl());
}

engine::Routine BonusEmoji::ShowAndHideControl() {
    for (;;) {
        engine::Vec3 target = startPos;
        if (!IsShow) {
            if (moveAndRotateControl) moveAndRotateControl->SetEnabled(false);
            target = hidePos;
        }
        engine::GameObject& object = gameObject();
        if (!moveAndRotateControl || !moveAndRotateControl->enabled()) {
            object.SetLocalPosition(engine::MoveTowards(object.localPosition(), target,
                                                        moveSpeed * world().clock().deltaTime()));
        }
        if (object.localPosition() == startPos && moveAndRotateControl) {
            moveAndRotateControl->SetEnabled(true);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
