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
        if (b) b->GetComponent<BubbleControl>()->Fall();
    }
}

}  // namespace twofold
