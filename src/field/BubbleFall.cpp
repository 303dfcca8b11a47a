// Falling: the rule finds the falls, the bubbles play them.
#include "field/BubbleFall.h"

#include "grid/FieldRules.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "rules/RequireWired.h"

namespace twofold {

void BubbleFall::OnCreate() {
    RequireWired("BubbleFall", {{"rows", rows}});
}

void BubbleFall::BubbleFallControl() {
    Play(Falls(rows->field()).events);
}

void BubbleFall::Play(const std::vector<FieldEvent>& events) {
    fallingList.clear();
    for (const FieldEvent& e : events) {
        if (e.kind == FieldEventKind::Fell) fallingList.emplace_back(rows->BubbleAt(e.slot));
    }
    for (const auto& b : fallingList) {
        b->GetComponent<BubbleControl>()->Fall();
        shotFalls_.push_back(b);
    }
}

void BubbleFall::StartShotFalls() {
    shotFalls_.clear();
}

void BubbleFall::DropShotFalls() {
    const std::vector<engine::Ref<Bubble>> falls = std::move(shotFalls_);
    shotFalls_.clear();
    for (const auto& b : falls) {
        // Gone already when its fall has ended (it has scored) or it vanished at once.
        if (!b) continue;
        BubbleControl& control = *b->GetComponent<BubbleControl>();
        // The fall routine scores when it ends; it must not end now.
        control.StopAllRoutines();
        control.Remove(false, true);
    }
}

}  // namespace twofold
