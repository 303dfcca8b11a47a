// The game screen's UI builders.
#include "scenes/HudParts.h"

#include <string>

#include "merge/BubbleLabel.h"
#include "platform/UIRect.h"
#include "scenes/Art.h"
#include "scenes/SceneCommon.h"

namespace twofold::hud {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Big enough to cover the screen of any shape whatever the panel's scale and place.
constexpr Vec2 kVeilSize{40.0f, 60.0f};
}  // namespace

GameObject& Node(engine::World& world, const std::string& name, Vec2 at, GameObject* parent) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetLocalPosition(Vec3{at, 0.0f});
    return object;
}

engine::UIImage& Image(GameObject& object, engine::TexturePtr texture, Vec2 size, int layer,
                       int order, bool takesTouches) {
    auto& rect = object.AddComponent<engine::UIRect>();
    rect.size = size;
    rect.raycastTarget = takesTouches;
    auto& image = object.AddComponent<engine::UIImage>();
    image.texture = std::move(texture);
    image.sortingLayer = layer;
    image.sortingOrder = order;
    return image;
}

engine::UIText& Label(engine::World& world, const std::string& name, GameObject* parent, Vec2 at,
                      const std::string& text, float points, float boxWidth, int order,
                      engine::Color color) {
    GameObject& object = Node(world, name, at, parent);
    auto& rect = object.AddComponent<engine::UIRect>();
    // The box is 0.012 units high per point, so 50 points get 0.6 units.
    rect.size = {boxWidth, points * 0.012f};
    // A label often lies over a button; taking no touches, it lets the press reach the picture
    // beneath.
    rect.raycastTarget = false;
    auto& label = object.AddComponent<engine::UIText>();
    label.text = text;
    label.fontSize = points;
    label.color = color;
    label.outlineColor = engine::Color::Rgb(0x141826);
    label.outlineWidth = 3.0f;
    label.sortingLayer = sorting::kUi;
    label.sortingOrder = order;
    return label;
}

engine::UIButton& Button(engine::World& world, const std::string& name, GameObject* parent, Vec2 at,
                         Vec2 size, engine::TexturePtr texture, const std::string& label,
                         float points, int order, std::function<void()> onClick) {
    GameObject& object = Node(world, name, at, parent);
    // This picture takes the touches, while the label one order above it lets them through, so a
    // button with text uses two orders. An empty label makes no child at all.
    Image(object, std::move(texture), size, sorting::kUi, order, true);
    auto& button = object.AddComponent<engine::UIButton>();
    button.AddOnClick(std::move(onClick));
    if (!label.empty())
        Label(world, "Label", &object, {0.0f, 0.0f}, label, points, size.x, order + 1);
    return button;
}

void NumberLabel(engine::World& world, GameObject& bubble, int value, float size, int order) {
    // The points are multiplied by size, so the number takes the same share of a bubble of
    // diameter 0.5 as of one of 2. The box is as wide as the bubble.
    engine::UIText& label = Label(world, "Number", &bubble, {0.0f, 0.0f}, BubbleLabel(value),
                                  BubbleLabelPoints(BubbleLabel(value)) * size, size, order);
    label.outlineColor = kBubbleLabelOutline;
}

GameObject& BubblePicture(engine::World& world, GameObject& parent, Vec2 at, int value, float size,
                          int order) {
    GameObject& bubble = Node(world, "Bubble " + std::to_string(value), at, &parent);
    // The picture takes order and the number order + 1, so bubbles that overlap should be at least
    // two orders apart.
    Image(bubble, art::NumberBubble(value), {size, size}, sorting::kUi, order);
    NumberLabel(world, bubble, value, size, order + 1);
    return bubble;
}

engine::Animator& ShowTween(GameObject& panel) {
    auto& anim = panel.AddComponent<engine::Animator>();
    engine::BoolTween tween;
    tween.whenTrue.localScale = Vec3::One();
    // Hidden means 0.6 of the full width and height, with z left at 1. The panel does not shrink
    // to nothing, so hideWhenFalse is what takes it out of sight.
    tween.whenFalse.localScale = Vec3{0.6f, 0.6f, 1.0f};
    tween.duration = 0.2;
    tween.hideWhenFalse = true;
    anim.AddBoolTween("IsShow", tween);
    return anim;
}

engine::UIImage& Veil(engine::World& world, GameObject& panel, int order, float alpha) {
    // As a child of the panel the veil is scaled with it: at the 0.6 of ShowTween it still
    // measures 24 by 36 units.
    GameObject& veil = Node(world, "Veil", {0.0f, 0.0f}, &panel);
    // One small white picture serves all veils: stretched to kVeilSize and tinted through the
    // image's colour, it gives any darkness without a new texture.
    static const engine::TexturePtr white = [] {
        auto t = std::make_shared<engine::Texture>(64, 64);
        t->Clear(engine::Color::White());
        return t;
    }();
    engine::UIImage& image = Image(veil, white, kVeilSize, sorting::kUi, order, true);
    image.color = engine::Color::Rgb(0x05081a, alpha);
    return image;
}

}  // namespace twofold::hud
