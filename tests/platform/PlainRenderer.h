// A renderer that draws nothing, for tests that need an element's place in the drawing order.
#pragma once

#include "platform/Renderer.h"

namespace testing_support {

class PlainRenderer : public engine::ComponentOf<PlainRenderer, engine::Renderer> {
public:
    void Draw(engine::DrawContext&) const override {}
};

}  // namespace testing_support
