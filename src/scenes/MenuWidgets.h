// Building blocks of the splash and menu screens: pictures, texts and buttons placed in the
// world, drawn on the UI layer.
#pragma once

#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold::widgets {

// The half height of the view for the current screen: the game's view width on phone shapes
// (taller screens see more above and below), at least 15 units tall on wide windows.
float ViewHalfHeight();
// The view's width for the current screen at that half height.
float ViewWidth();

// A picture filling size around at; it takes no touches.
engine::UIImage& Image(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 at, engine::Vec2 size, engine::TexturePtr texture,
                       int order = 0);
// A text centred in a box of size around at, with a dark outline; it takes no touches.
engine::UIText& Text(engine::World& world, const std::string& name, engine::GameObject* parent,
                     engine::Vec2 at, engine::Vec2 size, const std::string& text, float points,
                     engine::Color color = engine::Color::White(), int order = 1);
// A button showing a picture; a press runs onClick (when given one).
engine::UIButton& Button(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 at, engine::Vec2 size, engine::TexturePtr texture,
                         std::function<void()> onClick, int order = 0);

}  // namespace twofold::widgets
