// UI images: the texture in the UIRect, cut to the fill fraction.
#include "platform/UIImage.h"

#include "platform/UIRect.h"

namespace engine {

void UIImage::Draw(DrawContext& context) const {
    const UIRect* rect = GetComponent<UIRect>();
    if (rect == nullptr) return;
    context.DrawFilled(texture ? texture : Texture::White(), rect->WorldMin(), rect->WorldMax(),
                       color, fillMethod, fillAmount, fillClockwise);
}

}  // namespace engine
