// Sliders: background, then the fill cut horizontally at the value.
#include "platform/UISlider.h"

#include <algorithm>

#include "platform/DrawContext.h"
#include "platform/GameObject.h"
#include "platform/UIRect.h"

namespace engine {

// Draws the slider as two filled quads, the full background first and the fill over it. Clamping
// the fill's far corner keeps a large inset from turning the area inside out: across 0 to 10 with
// an inset of 6, fillHi.x becomes 6 rather than 4, giving zero width.
void UISlider::Draw(DrawContext& context) const {
    const UIRect* rect = GetComponent<UIRect>();
    if (rect == nullptr) return;
    const Vec2 lo = rect->WorldMin();
    const Vec2 hi = rect->WorldMax();
    context.DrawFilled(backgroundTexture ? backgroundTexture : Texture::White(), lo, hi,
                       backgroundColor, FillMethod::Horizontal, 1.0f);
    const Vec3 scale = gameObject().lossyScale();
    const Vec2 inset{fillInset * scale.x, fillInset * scale.y};
    const Vec2 fillLo = lo + inset;
    const Vec2 fillHi{std::max(fillLo.x, hi.x - inset.x), std::max(fillLo.y, hi.y - inset.y)};
    context.DrawFilled(fillTexture ? fillTexture : Texture::White(), fillLo, fillHi, fillColor,
                       FillMethod::Horizontal, value);
}

}  // namespace engine
