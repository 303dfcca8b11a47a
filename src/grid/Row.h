// The record of one row of eight slots.
#pragma once

#include <array>

#include "grid/Bubble.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "rules/GameConstants.h"

namespace twofold {

class Row : public engine::ComponentOf<Row> {
public:
    // The occupant of each slot; absent for an empty slot. Occupants are also children of the
    // row's object, so they move with it.
    std::array<engine::Ref<Bubble>, GameConstants::BUBBLE_COUNT_IN_A_ROW> bubbles{};
    bool rightLeaning = false;
    int rowIndex = 0;
};

}  // namespace twofold
