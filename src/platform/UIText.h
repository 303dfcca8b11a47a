// A UI text: lines aligned inside the UIRect on its object, centred vertically.
#pragma once

#include "platform/TextLabel.h"

namespace engine {

class UIText : public ComponentOf<UIText, TextLabel> {
public:
    void Draw(DrawContext& context) const override;
};

}  // namespace engine
