// The four layouts of the game scene.
#include "scenes/GameLayout.h"

namespace twofold {

namespace {

// Half the view's height follows from the fixed width: 9:16 gives 8.4375 / 0.5625 / 2 = 7.5, so
// bottom is -7.5 and the gun's y is -6.1. Banner space raises the controls and leaves the view's
// size alone.
constexpr GameLayout Make(float aspect, float bannerSpace = 0.0f) {
    const float size = kViewWidth / aspect / 2.0f;
    const float bottom = -size + bannerSpace;
    return GameLayout{
        aspect,
        size,
        {0.0f, bottom + 1.4f},
        {-2.55f, bottom + 1.0f},
        {-1.25f, bottom + 1.05f},
        {2.55f, bottom + 1.0f},
        bottom,
    };
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid.
const std::array<GameLayout, 4>& GameLayouts() {
    static const std::array<GameLayout, 4> layouts = {Make(9.0f / 16.0f), Make(1.0f / 2.0f),
                                                      Make(18.0f / 37.0f), Make(9.0f / 19.0f)};
    return layouts;
}

// Computes afresh from the aspect, so the space replaces any earlier one instead of adding to it.
GameLayout WithBannerSpace(const GameLayout& layout, float space) {
    return Make(layout.aspect, space);
}

}  // namespace twofold
