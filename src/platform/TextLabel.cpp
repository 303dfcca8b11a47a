// Text settings turned into a block to draw, with the markup parse kept between frames.
#include "platform/TextLabel.h"

namespace engine {

TextBlock TextLabel::MakeBlock(Vec2 centre, float boxWidth, float scale, float rotation) const {
    if (parsedSize_ != fontSize || parsedText_ != text) {
        lines_ = ParseTextMarkup(text, fontSize);
        parsedText_ = text;
        parsedSize_ = fontSize;
    }
    TextBlock block;
    block.lines = lines_;
    block.centre = centre;
    block.boxWidth = boxWidth;
    block.unitsPerPoint = worldUnitsPerPoint * scale;
    block.rotation = rotation;
    block.alignment = alignment;
    block.color = color;
    block.outlineColor = outlineColor;
    block.outlineWidth = outlineWidth;
    return block;
}

}  // namespace engine
