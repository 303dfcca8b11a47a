// Pictures, texts and buttons of the splash and menu screens.
#include "scenes/MenuWidgets.h"

#include <algorithm>
#include <utility>

#include "platform/Screen.h"
#include "platform/UIRect.h"
#include "scenes/GameLayout.h"
#include "scenes/SceneCommon.h"

namespace twofold::widgets {

using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

// A 9:16 screen shows exactly the game's view width at this half height.
constexpr float kMinViewHalfHeight = 7.5f;

// Shared base of the three builders below: it makes the object under parent at depth 0 and gives
// it a rect of the asked size. Only Button passes touchable as true, so a picture or text laid
// over a button does not take its touches.
GameObject& Place(World& world, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  bool touchable) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetPosition({at.x, at.y, 0.0f});
    auto& rect = object.AddComponent<engine::UIRect>();
    rect.size = size;
    rect.raycastTarget = touchable;
    return object;
}

}  // namespace

// Dividing the view width by twice the aspect gives the half height that fits that width exactly.
// At an aspect of 0.5 this equals kViewWidth itself; the result is used only where it exceeds 7.5.
float ViewHalfHeight() {
    // The height is raised to at least 1, so a window of height zero does not divide by zero.
    const float aspect = static_cast<float>(engine::Screen::width()) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    return std::max(kMinViewHalfHeight, kViewWidth / (2.0f * aspect));
}

// Full height times aspect. Where the fitted half height wins, this comes back to kViewWidth;
// where the 7.5 floor wins, it grows with the window, so 2000 by 1000 gives 2 * 7.5 * 2 = 30
// units.
float ViewWidth() {
    return 2.0f * ViewHalfHeight() * static_cast<float>(engine::Screen::width()) /
           static_cast<float>(std::max(1, engine::Screen::height()));
}

engine::UIImage& Image(World& world, const std::string& name, GameObject* parent, Vec2 at,
                       Vec2 size, engine::TexturePtr texture, int order) {
    auto& image = Place(world, name, parent, at, size, false).AddComponent<engine::UIImage>();
    image.texture = std::move(texture);
    image.sortingLayer = sorting::kUi;
    image.sortingOrder = order;
    return image;
}

engine::UIText& Text(World& world, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                     const std::string& text, float points, engine::Color color, int order) {
    auto& label = Place(world, name, parent, at, size, false).AddComponent<engine::UIText>();
    label.text = text;
    label.fontSize = points;
    label.color = color;
    label.outlineColor = engine::Color::Rgb(0x141826, 0.9f);
    // The outline scales with the font, so 24 points get an outline of 2.
    label.outlineWidth = points / 12.0f;
    label.sortingLayer = sorting::kUi;
    label.sortingOrder = order;
    return label;
}

engine::UIButton& Button(World& world, const std::string& name, GameObject* parent, Vec2 at,
                         Vec2 size, engine::TexturePtr texture, std::function<void()> onClick,
                         int order) {
    GameObject& object = Place(world, name, parent, at, size, true);
    auto& image = object.AddComponent<engine::UIImage>();
    image.texture = std::move(texture);
    image.sortingLayer = sorting::kUi;
    image.sortingOrder = order;
    auto& button = object.AddComponent<engine::UIButton>();
    // An empty function is not registered, since calling one would throw. The caller can still add
    // a handler through the returned button.
    if (onClick) button.AddOnClick(std::move(onClick));
    return button;
}

}  // namespace twofold::widgets
