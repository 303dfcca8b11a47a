// The bubble choice panel.
#include "flow/PanelChangeBubbleSelect.h"

#include "field/Bubbles.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {
constexpr float kArrowTurnSpeed = 500.0f;
constexpr double kSendDelay = 0.15;
}  // namespace

void PanelChangeBubbleSelect::CheckWired() const {
    bool everyButton = !choiceButtons.empty();
    for (const engine::Ref<engine::UIButton>& button : choiceButtons)
        everyButton = everyButton && button;
    RequireWired("PanelChangeBubbleSelect", {{"minimizeArrowIcon", minimizeArrowIcon},
                                             {"anim", anim},
                                             {"bubbles", bubbles},
                                             {"shooter", shooter},
                                             {"choiceButtons", everyButton}});
}

void PanelChangeBubbleSelect::Show(bool isShow) {
    anim->SetBool("IsShow", isShow);
}

bool PanelChangeBubbleSelect::IsShown() const {
    return anim->GetBool("IsShow");
}

void PanelChangeBubbleSelect::Minimize() {
    isMinimized = !isMinimized;
    anim->SetBool("IsMinimize", isMinimized);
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
    float angle = minimizeArrowIcon->localRotation();
    const float target = arrowTarget_;
    while (angle != target) {
        angle = engine::MoveTowards(angle, target, kArrowTurnSpeed * world().clock().deltaTime());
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
    bubbles->ChangeBubble(bubbleValue);
    // The choice is loaded: it lets the launcher go; a pause taken since it closed (the app
    // left) keeps its own hold.
    shooter->turn().Release(Turn::Holder::Choice);
}

}  // namespace twofold
