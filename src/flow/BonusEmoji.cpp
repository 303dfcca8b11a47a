// The emoji of a hidden bonus button.
#include "flow/BonusEmoji.h"

#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

// Slides the emoji towards home while IsShow is set and towards its hidden place while it is
// clear, one step a frame. BonusButtons writes that flag.
void BonusEmoji::CheckWired() const {
    RequireWired("BonusEmoji", {{"moveAndRotateControl", moveAndRotateControl}});
}

void BonusEmoji::OnStart() {
    startPos = gameObject().localPosition();
    StartRoutine(ShowAndHideControl());
}

engine::Routine BonusEmoji::ShowAndHideControl() {
    for (;;) {
        engine::Vec3 target = startPos;
        if (!IsShow) {
            moveAndRotateControl->SetEnabled(false);
            target = hidePos;
        }
        engine::GameObject& object = gameObject();
        // The bob and the slide both move the emoji, so it slides only while the bob is off; the
        // bob starts again at home.
        if (!moveAndRotateControl->enabled()) {
            object.SetLocalPosition(engine::MoveTowards(object.localPosition(), target,
                                                        moveSpeed * world().clock().deltaTime()));
        }
        if (object.localPosition() == startPos) {
            moveAndRotateControl->SetEnabled(true);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
