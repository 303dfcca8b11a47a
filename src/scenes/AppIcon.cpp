// The app's icon scene.
#include "scenes/AppIcon.h"

#include "merge/BubbleLabel.h"
#include "platform/TextRenderer.h"
#include "scenes/Art.h"
#include "scenes/SceneCommon.h"

namespace twofold {

namespace {

// The first number of the game, and the one that doubles: what the game is about.
constexpr int kIconValue = 2;
// The share of the icon's side the bubble spans, a thin margin left for its rim.
constexpr float kBubbleShare = 0.96f;

}  // namespace

void BuildAppIcon(engine::World& world, engine::Color background) {
    engine::Camera& camera = AddMainCamera(world, 0.5f / kBubbleShare);
    camera.backgroundColor = background;
    engine::GameObject& bubble = world.CreateObject("Icon Bubble");
    Sprite(bubble, art::NumberBubble(kIconValue), {1.0f, 1.0f}, sorting::kBubbles);
    engine::GameObject& labelObject = world.CreateObject("Icon Label", &bubble);
    auto& label = labelObject.AddComponent<engine::TextRenderer>();
    label.text = BubbleLabel(kIconValue);
    label.fontSize = BubbleLabelPoints(label.text);
    label.color = engine::Color::White();
    label.outlineColor = kBubbleLabelOutline;
    label.outlineWidth = 3.0f;
    label.sortingLayer = sorting::kLabels;
}

}  // namespace twofold
