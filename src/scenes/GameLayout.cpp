// The four layouts of the game scene.
#include "scenes/GameLayout.h"

namespace twofold {

namespace {

// The view is kept 8.4375 units wide (8.5 bubble diameters plus a little air), so the side
// walls sit just outside the rows; taller screens show more below the field.
constexpr float kViewWidth = 8.4375f;

constexpr GameLayout Make(float aspect) {
    const float size = kViewWidth / aspect / 2.0f;
    const float bottom = -size;
    return GameLayout{
        aspect,
        size,
        {0.0f, bottom + 1.4f},
        {-2.55f, bottom + 1.0f},
        {-1.25f, bottom + 1.05f},
        {2.55f, bottom + 1.0f},
        size - 0.55f,
        bottom + 0.45f,
    };
}

}  // namespace

const std::array<GameLayout, 4>& GameLayouts() {
    static const std::array<GameLayout, 4> layouts = {Make(9.0f / 16.0f), Make(1.0f / 2.0f),
                                                      Make(18.0f / 37.0f), Make(9.0f / 19.0f)};
    return layouts;
}

}  // namespace twofold
