// A UI slider: a background and a fill up to the value, inside its UIRect.
#pragma once

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace engine {

class UISlider : public ComponentOf<UISlider, Renderer> {
public:
    // 0..1; drawn clamped.
    float value = 0.0f;
    // Without textures the parts are plain colours.
    TexturePtr backgroundTexture;
    Color backgroundColor = Color::Rgb(0x2b2b2b);
    TexturePtr fillTexture;
    Color fillColor = Color::Rgb(0x4fc3f7);
    // The fill area's margin inside the rectangle, in world units before the object's scale.
    float fillInset = 0.0f;

    void Draw(DrawContext& context) const override;
};

}  // namespace engine
