// What the launcher asks of the game above it (the game control and the score keeper),
// handed in by the scene builder so that the launcher knows nothing of them.
#pragma once

#include <functional>

namespace twofold {

struct LauncherLinks {
    // A full-screen advertisement covers the game: the launcher takes no input.
    std::function<bool()> isHeldByAd;
    // The bonus basket was touched: spend one owned electric bubble.
    std::function<void()> useBonusElectric;
    // A shot is about to change the field: the score keeper keeps its check point first, and
    // once the field's backup is made the back-to-last-shot bonus can be offered.
    std::function<void()> keepCheckPoint;
    std::function<void()> backupMade;
    // A bubble was loaded into the gun: the bonuses that depend on the field look again.
    std::function<void()> bubbleLoaded;

    // Every link is handed in.
    bool IsComplete() const {
        return isHeldByAd && useBonusElectric && keepCheckPoint && backupMade && bubbleLoaded;
    }
};

}  // namespace twofold
