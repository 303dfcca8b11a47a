// The settings shared by world texts and UI texts.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/DrawContext.h"
#include "platform/Renderer.h"
#include "platform/TextMarkup.h"

namespace engine {

class TextLabel : public Renderer {
public:
    // May hold "\n" line breaks and "<size=N>" tags (N in points).
    std::string text;
    float fontSize = 36.0f;  // points
    // How many world units one point of font size is tall, before the object's scale.
    float worldUnitsPerPoint = 0.01f;
    Color color = Color::White();
    // An outline of this width in points around every glyph keeps text readable on any
    // background; 0 draws none.
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
    TextAlignment alignment = TextAlignment::Center;

protected:
    // The block for the current text placed about centre; boxWidth and scale in world units.
    TextBlock MakeBlock(Vec2 centre, float boxWidth, float scale, float rotation) const;

private:
    // The parse is kept until the text or the font size changes.
    mutable std::string parsedText_;
    mutable float parsedSize_ = -1.0f;
    mutable std::vector<TextLine> lines_;
};

}  // namespace engine
