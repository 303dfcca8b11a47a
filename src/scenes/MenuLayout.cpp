// The menu's layout for the current screen.
#include "scenes/MenuLayout.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "scenes/MenuWidgets.h"

namespace twofold {

namespace {

constexpr float kGroundHeight = 4.2f;

void MoveTo(engine::GameObject& object, float y) {
    object.SetPosition({0.0f, y, 0.0f});
}

}  // namespace

MenuLayout::Anchors MenuLayout::AnchorsFor(float halfHeight) {
    // The height between the gift line and the button row is split by fixed shares, with the level
    // map 36% and the play button 72% of the way down. For a half height of 10 the gift line is at
    // 3.6 and the row at -8.55, so 12.15 is free and the two stand at about -0.77 and -5.15.
    const float giftY = halfHeight - kGiftBelowTop;
    const float free = giftY - (-halfHeight + kButtonRowAboveBottom);
    return {halfHeight, giftY - 0.36f * free, giftY - 0.72f * free,
            -halfHeight + kButtonRowAboveBottom};
}

void MenuLayout::CheckWired() const {
    // An empty list counts as unwired too, since the loop alone would let it pass.
    bool everyDimmer = !dimmers.empty();
    for (const engine::Ref<engine::UIRect>& dimmer : dimmers)
        everyDimmer = everyDimmer && dimmer;
    RequireWired("MenuLayout", {{"top", top},
                                {"levelMap", levelMap},
                                {"play", play},
                                {"bottom", bottom},
                                {"sky", sky},
                                {"ground", ground},
                                {"dimmers", everyDimmer}});
}

void MenuLayout::Arrange() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    const float half = widgets::ViewHalfHeight();
    const float width = widgets::ViewWidth() + 0.5f;
    if (engine::Camera* camera = engine::Camera::Main(world())) camera->orthographicSize = half;
    const Anchors at = AnchorsFor(half);
    MoveTo(*top, at.top);
    MoveTo(*levelMap, at.levelMap);
    MoveTo(*play, at.play);
    MoveTo(*bottom, at.bottom);
    // The sky keeps its shape and covers the view, however wide the window.
    const float skyHeight = std::max(2.0f * half + 0.5f, width / skyAspect);
    // A window wider than the sky's shape makes the width decide: with an aspect of 0.5, a half
    // height of 8 and a width of 9.5, the height is 19 instead of 16.5.
    sky->size = {skyHeight * skyAspect, skyHeight};
    // The extra 0.1 puts the ground's lower edge just below the view, so no gap shows there.
    ground->gameObject().SetPosition({0.0f, -half + kGroundHeight * 0.5f - 0.1f, 0.0f});
    ground->size = {width, kGroundHeight};
    for (const engine::Ref<engine::UIRect>& dimmer : dimmers)
        dimmer->size = {width + 0.5f, 2.0f * half + 1.0f};
}

void MenuLayout::OnUpdate() {
    // Arrange stores the size it worked with, so this stays idle until the window differs from it.
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Arrange();
}

}  // namespace twofold
