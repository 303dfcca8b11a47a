// A UI image filling its UIRect, optionally only in part (a bar, a countdown ring).
#pragma once

#include "platform/Color.h"
#include "platform/DrawContext.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace engine {

class UIImage : public ComponentOf<UIImage, Renderer> {
public:
    // Without a texture the rectangle is filled with the colour.
    TexturePtr texture;
    Color color = Color::White();
    // How much is shown, 0..1: from the left, from the bottom, or swept from the top.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;

    void Draw(DrawContext& context) const override;
};

}  // namespace engine
