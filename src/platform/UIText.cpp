// UI texts: laid out in the object's UIRect (or about its position when it has none).
#include "platform/UIText.h"

#include "platform/GameObject.h"
#include "platform/UIRect.h"

namespace engine {

void UIText::Draw(DrawContext& context) const {
    if (text.empty()) return;
    const GameObject& go = gameObject();
    const float scale = go.lossyScale().y;
    if (const UIRect* rect = GetComponent<UIRect>()) {
        const Vec2 lo = rect->WorldMin();
        const Vec2 hi = rect->WorldMax();
        context.DrawText(MakeBlock((lo + hi) * 0.5f, hi.x - lo.x, scale, 0.0f));
        return;
    }
    context.DrawText(MakeBlock(go.position().xy(), 0.0f, scale, 0.0f));
}

}  // namespace engine
