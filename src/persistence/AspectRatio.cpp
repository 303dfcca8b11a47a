// The choice of game scene by aspect ratio.
#include "persistence/AspectRatio.h"

#include <cmath>

#include "rules/SceneIndex.h"

namespace twofold {

// Returns the scene at the same position in GAME as the closest ratio in the table.
int GameSceneIndexForScreen(int width, int height) {
    // Both sides become float first, as the integer division 1080 / 1920 would give 0 instead of
    // 0.5625.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // With a height of 0 no distance falls below this, and entry 0 is used.
    float best = 1000.0f;
    size_t index = 0;
    for (size_t i = 0; i < SceneIndex::ASPECT_RATIOS.size(); ++i) {
        const float distance = std::fabs(ratio - SceneIndex::ASPECT_RATIOS[i]);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return SceneIndex::GAME[index];
}

}  // namespace twofold
