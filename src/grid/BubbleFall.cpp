// Falling detection: a depth-first fill from the top row over the neighbour records.
#include "grid/BubbleFall.h"

#include <algorithm>

#include "grid/Rows.h"
#include "merge/BubbleControl.h"

namespace twofold {

void BubbleFall::BubbleFallControl() {
    Rows& rows = Rows::Instance();
    if (rows.Count() == 0) return;
    const std::vector<Bubble*> anchors = rows.GetRowBubbles(rows.Count() - 1);
    SetFallingList();
    for (Bubble* anchor : anchors)
        SearchFallingBubble(*anchor);
    FallBubbles();
}

void BubbleFall::SetFallingList() {
    Rows& rows = Rows::Instance();
    fallingList.clear();
    for (int r = 0; r < rows.Count() - 1; ++r) {
        for (Bubble* b : rows.GetRowBubbles(r))
            fallingList.emplace_back(b);
    }
}

void BubbleFall::SearchFallingBubble(Bubble& bubble) {
    for (const Neighbor& n : bubble.neighbors) {
        Bubble* t = n.bubble.get();
        if (t == nullptr) continue;
        auto it = std::find_if(fallingList.begin(), fallingList.end(),
                               [t](const engine::Ref<Bubble>& c) { return c.get() == t; });
        if (it == fallingList.end()) continue;
        fallingList.erase(it);
        SearchFallingBubble(*t);
    }
}

void BubbleFall::FallBubbles() {
    const std::vector<engine::Ref<Bubble>> falling = fallingList;
    for (const auto& b : falling) {
        if (!b) continue;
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
