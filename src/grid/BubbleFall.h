// Finds the bubbles no longer connected to the top row and lets them fall.
#pragma once

#include <vector>

#include "grid/Bubble.h"
#include "platform/Ref.h"
#include "rules/Singleton.h"

namespace twofold {

class BubbleFall : public Singleton<BubbleFall> {
public:
    // The candidates of the current check; afterwards, the bubbles that were made to fall.
    std::vector<engine::Ref<Bubble>> fallingList;

    void BubbleFallControl();
    // A new shot begins: the falls made from now on are the ones back to last shot takes back.
    void StartShotFalls();
    // Back to last shot: the bubbles the undone shot made fall and that are still on their way
    // down go at once, without points; falls of earlier shots go on and score.
    void DropShotFalls();

private:
    void SetFallingList();
    void SearchFallingBubble(Bubble& bubble);
    void FallBubbles();

    // The bubbles made to fall since the last shot began.
    std::vector<engine::Ref<Bubble>> shotFalls_;
};

}  // namespace twofold
