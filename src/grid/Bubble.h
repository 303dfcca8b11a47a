// The record on every bubble: its kind, where it is, its number and its slot.
#pragma once

#include "platform/Component.h"
#include "rules/BubblePosition.h"
#include "rules/BubbleTypes.h"

namespace twofold {

class Bubble : public engine::ComponentOf<Bubble> {
public:
    BubbleTypes type = BubbleTypes::BUBBLE;
    BubblePosition bubblePosition = BubblePosition::BASKET;
    // Read only on templates: the draw threshold of this template, 0 to 1.
    float possibility = 0.0f;
    int value = 0;
    int RowIndex = 0;
    int BubbleIndex = 0;
};

}  // namespace twofold
