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

private:
    void SetFallingList();
    void SearchFallingBubble(Bubble& bubble);
    void FallBubbles();
};

}  // namespace twofold
