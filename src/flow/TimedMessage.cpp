// A message shown for a while.
#include "flow/TimedMessage.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace twofold {

// Shows the message by raising the animator's IsShow flag, and a routine lowers it after showTime
// seconds; a repeated call stops the earlier routine first, so its end cannot hide the message too
// soon.
void TimedMessage::Show() {
    if (running_) StopRoutine(running_);
    running_ = StartRoutine(ShowFor());
}

bool TimedMessage::IsShown() const {
    const auto* anim = GetComponent<engine::Animator>();
    // Without an Animator the message counts as not shown.
    return anim != nullptr && anim->GetBool("IsShow");
}

engine::Routine TimedMessage::ShowFor() {
    SetShown(true);
    co_await engine::WaitSeconds(showTime);
    SetShown(false);
    running_ = {};
}

void TimedMessage::SetShown(bool show) {
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetBool("IsShow", show);
}

}  // namespace twofold
