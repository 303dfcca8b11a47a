// The bubble choice panel.
#include "flow/PanelChangeBubbleSelect.h"

#include "field/Bubbles.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

namespace {
constexpr float kArrowTurnSpeed = 500.0f;
constexpr double kSendDelay = 0.15;
}  // namespace

void PanelChangeBubbleSelect::OnCreate() {
    anim = GetComponent<engine::Animator>();
}

void PanelChangeBubbleSelect::Show(bool isShow) {
    if (anim) anim->SetBool("IsShow", isShow);
}

bool PanelChangeBubbleSelect::IsShown() const {
    return anim && anim->GetBool("IsShow");
}

void PanelChangeBubbleSelect::Minimize() {
    isMinimized = !isMinimized;
    if (anim) anim->SetBool("IsMinimize", isMinimized);
    if (!minimizeArrowIcon) return;
    // A press during a turn turns on from where that turn was going, so the arrow always
    // comes to rest pointing up or down.
    if (arrowTurn_) {
        StopRoutine(arrowTurn_);
    } else {
        arrowTarget_ = minimizeArrowIcon->localRotation();
    }
    arrowTarget_ += 180.0f;
    arrowTurn_ = StartRoutine(TurnArrow());
}

engine::Routine PanelChangeBubbleSelect::TurnArrow() {
    float angle = minimizeArrowIcon ? minimizeArrowIcon->localRotation() : arrowTarget_;
    const float target = arrowTarget_;
    while (angle != target) {
        angle = engine::MoveTowards(angle, target, kArrowTurnSpeed * world().clock().deltaTime());
        if (!minimizeArrowIcon) co_return;
        minimizeArrowIcon->SetLocalRotation(angle);
        co_await engine::NextFrame();
    }
    arrowTurn_ = {};
}

void PanelChangeBubbleSelect::ChangeBubble(int value) {
    if (isMinimized) return;
    Show(false);
    bubbleValue = value;
    Invoke("SendChangeBubble", kSendDelay, [this] { SendChangeBubble(); });
}

void PanelChangeBubbleSelect::SendChangeBubble() {
    Bubbles::Instance().ChangeBubble(bubbleValue);
}

}  // namespace twofold
