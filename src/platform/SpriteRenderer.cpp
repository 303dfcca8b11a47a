// Sprites: one textured quad at the object's world placement.
#include "platform/SpriteRenderer.h"

#include "platform/DrawContext.h"
#include "platform/GameObject.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& context) const {
    if (!texture) return;
    const GameObject& go = gameObject();
    const Vec3 scale = go.lossyScale();
    context.DrawTexture(texture, go.position().xy(), {size.x * scale.x, size.y * scale.y},
                        go.rotation(), color);
}

}  // namespace engine
