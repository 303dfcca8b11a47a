// What the field's players ask of the game above them (the launcher, the basket, the bonus
// buttons, the score keeper and the camera), handed in by the scene builder so that the field
// knows nothing of them.
#pragma once

#include <functional>

#include "grid/FieldPoints.h"

namespace twofold {

class Bubble;

struct FieldLinks {
    // The launcher: its first bubble, a fireball or a bonus bubble loaded, the loaded bubble
    // replaced, its landing targets built again for a field made anew, and the row timer
    // held by its turn.
    std::function<void(Bubble&)> loadFirst;
    std::function<void(Bubble&)> loadFireball;
    std::function<void(Bubble&)> loadBonus;
    std::function<void(Bubble&)> replaceLoaded;
    std::function<void()> rebuildTargets;
    std::function<void()> holdRowTimer;
    // The basket: a new bubble for it, its bubble replaced, and the bubble the launcher holds.
    std::function<void(Bubble&)> fillBasket;
    std::function<void(Bubble&)> replaceBasket;
    std::function<void(Bubble&)> basketSeesLoaded;
    // The bonus buttons: back to last shot was used; a fireball or a changed bubble was spent.
    std::function<void()> backToLastShotUsed;
    std::function<void()> fireballSpent;
    std::function<void()> bubbleChangeSpent;
    // The score keeper: the level whose rules draw new bubbles, the points, the row count
    // changed, and the scores of the last shot restored.
    std::function<int()> currentLevel;
    FieldPoints points;
    std::function<void()> rowCountChanged;
    std::function<void()> restoreScores;
    // The camera shakes with this power for this long.
    std::function<void(float power, float duration)> shakeCamera;

    // Every link is handed in.
    bool IsComplete() const {
        return loadFirst && loadFireball && loadBonus && replaceLoaded && rebuildTargets &&
               holdRowTimer && fillBasket && replaceBasket && basketSeesLoaded &&
               backToLastShotUsed && fireballSpent && bubbleChangeSpent && currentLevel &&
               points.IsWired() && rowCountChanged && restoreScores && shakeCamera;
    }
};

}  // namespace twofold
