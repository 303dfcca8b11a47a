// The splash screen: the game's name over a few bubbles that bob gently, for a moment.
#include "scenes/SplashScene.h"

#include <string>

#include "menus/SplashControl.h"
#include "merge/BubbleLabel.h"
#include "merge/MoveAndRotateControl.h"
#include "merge/SoundControl.h"
#include "platform/TextRenderer.h"
#include "scenes/Art.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneCommon.h"

namespace twofold {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Builds the splash scene in one pass. The records, sound and services come first, because the
// splash control made at the end is wired from them; the camera, background, texts and bubbles
// follow. Two helpers each create a named object, place it at depth zero and attach its
// components, leaving the drawing order to the sorting layers. After that the bubbles move through
// their own bobbing components.
void AddBubble(engine::World& world, int value, Vec2 at, float size, float bobSpeed) {
    GameObject& bubble = world.CreateObject("Title Bubble " + std::to_string(value));
    bubble.SetPosition(Vec3{at, 0.0f});
    Sprite(bubble, art::NumberBubble(value), {size, size}, sorting::kBubbles);
    auto& bob = bubble.AddComponent<MoveAndRotateControl>();
    bob.moveDirection = MoveAndRotateControl::MoveRotateDirections::YAxis;
    bob.moveSpeed = bobSpeed;
    bob.upLenght = 0.25f;
    // The label is created as a child of the bubble, so it follows the bobbing without a movement
    // component of its own.
    GameObject& label = world.CreateObject("Label", &bubble);
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.text = BubbleLabel(value);
    // Text and size must be set in this order: the points are worked out from the finished label
    // string, then scaled by the bubble. At size 1.6 the label gets 1.6 times the points of a
    // bubble of size 1.
    text.fontSize = BubbleLabelPoints(text.text) * size;
    text.color = Color::White();
    text.outlineColor = kBubbleLabelOutline;
    text.outlineWidth = 3.0f;
    text.sortingLayer = sorting::kLabels;
}

void AddText(engine::World& world, const char* name, const std::string& content, Vec2 at,
             float size, Color color) {
    GameObject& object = world.CreateObject(name);
    object.SetPosition(Vec3{at, 0.0f});
    auto& text = object.AddComponent<engine::TextRenderer>();
    text.text = content;
    text.fontSize = size;
    text.color = color;
    text.outlineColor = Color::Rgb(0x141826);
    text.outlineWidth = 5.0f;
    text.sortingLayer = sorting::kUi;
}

}  // namespace

void BuildSplashScene(engine::World& world) {
    const Records records = AddRecords(world);
    SoundControl& sound = AddSoundControl(world, records);
    const Services services = AddServices(world, records);
    AddMainCamera(world, widgets::ViewHalfHeight());
    GameObject& sky = world.CreateObject("Sky");
    // The extra 0.5 on both sides makes the sprite reach 0.25 units past each edge of a centred
    // view, so no border shows.
    Sprite(sky, art::Sky(), {widgets::ViewWidth() + 0.5f, 2.0f * widgets::ViewHalfHeight() + 0.5f},
           sorting::kBackground);

    AddText(world, "Title", "TWOFOLD", {0.0f, 3.2f}, 118.0f, Color::White());
    AddText(world, "Subtitle", "merge the powers of two", {0.0f, 2.0f}, 40.0f,
            Color::Rgb(0xc9d4ff));

    // Equal bubbles side by side, then their double: the game in one line.
    AddBubble(world, 2, {-2.6f, -0.6f}, 1.1f, 0.30f);
    // The centres are 1.3 apart and the sprites 1.1 wide, which leaves a gap of 0.2. The slightly
    // different bob speeds keep the pair from moving in step.
    AddBubble(world, 2, {-1.3f, -0.6f}, 1.1f, 0.32f);
    AddBubble(world, 4, {0.4f, -0.9f}, 1.3f, 0.28f);
    AddBubble(world, 8, {2.2f, -1.4f}, 1.6f, 0.26f);
    AddBubble(world, 16, {-1.6f, -3.2f}, 1.5f, 0.22f);
    AddBubble(world, 32, {1.0f, -3.6f}, 1.4f, 0.24f);
    AddBubble(world, 2048, {-0.4f, -5.6f}, 1.7f, 0.2f);

    auto& splash = world.CreateObject("Splash Control").AddComponent<SplashControl>();
    splash.sound = &sound;
    splash.gameServices = services.gameServices;
    splash.store = records.store;
    // This must stay after the assignments above, since it checks the references they set.
    splash.CheckWired();
}

}  // namespace twofold
