// The game scene's layout for one screen shape: how much the camera shows and where the
// launcher, the basket and the bars sit. Rows always hang at the same heights.
#pragma once

#include <array>

#include "platform/Vec2.h"

namespace twofold {

// Every layout's view is this many world units across: 8.5 bubble diameters and a little
// air, the side walls just outside the rows; taller layouts show more below the field. The
// camera shows the whole view on every screen (more of the background where the screen's
// shape differs from the layout's).
constexpr float kViewWidth = 8.4375f;

struct GameLayout {
    // Width over height of the screen shape this layout is for.
    float aspect;
    // Half the height of the view; the view is about 8.44 units wide on every shape.
    float orthographicSize;
    // The launch point.
    engine::Vec2 gun;
    // The basket's handle, where its bubble sits.
    engine::Vec2 basket;
    // Where the next bubble waits beside the gun.
    engine::Vec2 waitingSpot;
    // The bonus basket that holds owned electric bubbles.
    engine::Vec2 bonusBasket;
    // Where the controls' area ends below: the view's bottom, or higher by the banner's height
    // on the advertising path, so the banner covers none of them.
    float bottom;
};

// The four layouts, in the order of the game scenes 2 to 5: 9:16, 1:2, 18:37 and 9:19.
const std::array<GameLayout, 4>& GameLayouts();
// The layout with its controls raised to leave space (world units) free along the bottom.
GameLayout WithBannerSpace(const GameLayout& layout, float space);

}  // namespace twofold
