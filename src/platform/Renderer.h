// Base of every component that draws: its place in the drawing order.
#pragma once

#include "platform/Component.h"

namespace engine {

class DrawContext;

class Renderer : public Component {
public:
    // Drawn in order of sorting layer, then order within the layer, then creation.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Draws the component; called only for enabled components of active, live objects.
    virtual void Draw(DrawContext& context) const = 0;
};

}  // namespace engine
