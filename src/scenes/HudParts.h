// Small builders of the game screen's UI: a placed object, a picture, a text, a button.
#pragma once

#include <functional>
#include <string>

#include "platform/Animator.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold::hud {

// Drawing orders inside the UI sorting layer: the bars along the edges, then the banner, then
// each panel above the one before.
namespace order {
constexpr int kBar = 0;
constexpr int kBanner = 90;
constexpr int kHelp = 100;
constexpr int kRate = 110;
constexpr int kWheel = 120;
constexpr int kChoice = 130;
constexpr int kGameOver = 140;
constexpr int kPause = 150;
// The help opened from the pause panel, over it.
constexpr int kPauseHelp = 155;
constexpr int kToast = 160;
constexpr int kEffect = 200;
}  // namespace order

// The panels' colours: buttons that carry on, buttons that lead elsewhere, quiet buttons, and
// titles.
namespace palette {
constexpr engine::Color kGreen = engine::Color::Rgb(0x35b86a);
constexpr engine::Color kBlue = engine::Color::Rgb(0x3f7fe0);
constexpr engine::Color kGrey = engine::Color::Rgb(0x59607e);
constexpr engine::Color kGold = engine::Color::Rgb(0xffe08a);
}  // namespace palette

// An empty object at a local position under parent (a world position without one).
engine::GameObject& Node(engine::World& world, const std::string& name, engine::Vec2 at,
                         engine::GameObject* parent = nullptr);
// A picture filling a rectangle of this size; rectangles take no touches unless asked.
engine::UIImage& Image(engine::GameObject& object, engine::TexturePtr texture, engine::Vec2 size,
                       int layer, int order, bool takesTouches = false);
// A text centred in a box of this width, in the UI layer.
engine::UIText& Label(engine::World& world, const std::string& name, engine::GameObject* parent,
                      engine::Vec2 at, const std::string& text, float points, float boxWidth,
                      int order, engine::Color color = engine::Color::White());
// A pressable picture with a centred label that runs onClick when pressed.
engine::UIButton& Button(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 at, engine::Vec2 size, engine::TexturePtr texture,
                         const std::string& label, float points, int order,
                         std::function<void()> onClick);
// A bubble's number written over a bubble picture of diameter size, as the field writes it.
void NumberLabel(engine::World& world, engine::GameObject& bubble, int value, float size,
                 int order);
// A number bubble as the field draws it, with its number.
engine::GameObject& BubblePicture(engine::World& world, engine::GameObject& parent, engine::Vec2 at,
                                  int value, float size, int order);
// Makes the panel shown and hidden through its animator's "IsShow": it grows in and shrinks
// away, and takes no touches once hidden.
engine::Animator& ShowTween(engine::GameObject& panel);
// A dark veil over the whole screen behind a panel; it takes every touch that the panel's
// own controls do not.
engine::UIImage& Veil(engine::World& world, engine::GameObject& panel, int order, float alpha);

}  // namespace twofold::hud
