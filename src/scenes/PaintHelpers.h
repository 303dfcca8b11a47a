// Colour and geometry helpers shared by the pictures painted in code.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/Color.h"
#include "platform/MathUtil.h"
#include "platform/Texture.h"

namespace twofold::art {

// The dark ink of every painted picture's outlines and rims.
constexpr engine::Color kEdge = engine::Color::Rgb(0x141826);

// The colour t of the way from a to b, alpha included.
engine::Color Mix(engine::Color a, engine::Color b, float t);
// The colour moved t of the way towards white or black, keeping its alpha.
engine::Color Lighter(engine::Color c, float t);
engine::Color Darker(engine::Color c, float t);
// The colour as 8-bit channels, each rounded to the nearest step.
engine::Rgba8 Rgba(engine::Color c);
// Fills every row with a colour blended through stops from top to bottom, evenly spaced
// (at least two); the first layer of an image.
void Gradient(engine::Texture& t, std::initializer_list<engine::Color> stops);
// A point at angle degrees from +x, turning clockwise on screen (image y points down).
engine::Vec2 Polar(engine::Vec2 centre, float radius, float degrees);
// A thick arc drawn as short round-ended pieces.
void Arc(engine::Texture& t, engine::Vec2 centre, float radius, float fromDegrees, float toDegrees,
         float width, engine::Color color);

// A question mark of this height standing on centre, drawn with a round pen of width.
void QuestionMark(engine::Texture& t, engine::Vec2 centre, float height, float width,
                  engine::Color color);

// The shared copy of a picture made once: slot holds it after the first call.
template <class Make>
engine::TexturePtr Once(engine::TexturePtr& slot, Make make) {
    if (!slot) slot = make();
    return slot;
}

// A picture kept in slot without being held by it: the shared copy while something uses it,
// made again after. One screen's pictures then go with the screen instead of staying for the
// whole run.
using KeptSlot = std::weak_ptr<const engine::Texture>;
template <class Make>
engine::TexturePtr WhileUsed(KeptSlot& slot, Make make) {
    if (engine::TexturePtr used = slot.lock()) return used;
    engine::TexturePtr made = make();
    slot = made;
    return made;
}

}  // namespace twofold::art
