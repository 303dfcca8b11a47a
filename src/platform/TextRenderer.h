// Text in the world, placed about its object's position and turned and scaled with it.
#pragma once

#include "platform/TextLabel.h"

namespace engine {

class TextRenderer : public ComponentOf<TextRenderer, TextLabel> {
public:
    void Draw(DrawContext& context) const override;
};

}  // namespace engine
