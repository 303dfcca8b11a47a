// Scene numbers and the screen shapes the game scene is laid out for.
#pragma once

#include <array>

namespace twofold {

struct SceneIndex {
    SceneIndex() = delete;

    static constexpr int SPLASH = 0;
    static constexpr int MENU = 1;
    // One game scene layout per entry of ASPECT_RATIOS, in the same order.
    static constexpr std::array<int, 4> GAME = {2, 3, 4, 5};
    // Width divided by height: 9/16, 1/2, 18/37 and 9/19.
    static constexpr std::array<float, 4> ASPECT_RATIOS = {0.5625f, 0.5f, 0.4864865f, 0.47368422f};
};

}  // namespace twofold
