// World texts: the block is placed about the object's position.
#include "platform/TextRenderer.h"

#include "platform/GameObject.h"

namespace engine {

void TextRenderer::Draw(DrawContext& context) const {
    if (text.empty()) return;
    const GameObject& go = gameObject();
    context.DrawText(MakeBlock(go.position().xy(), 0.0f, go.lossyScale().y, go.rotation()));
}

}  // namespace engine
