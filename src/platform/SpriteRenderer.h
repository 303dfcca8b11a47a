// Draws a texture centred on its object, turned and scaled with it.
#pragma once

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/Vec2.h"

namespace engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    TexturePtr texture;
    Color color = Color::White();
    // Size in world units before the object's scale.
    Vec2 size{1.0f, 1.0f};

    void Draw(DrawContext& context) const override;
};

}  // namespace engine
