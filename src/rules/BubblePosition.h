// Where a bubble is: waiting in the basket, loaded in the launcher, placed in a row, falling.
#pragma once

#include <cstdint>

namespace twofold {

enum class BubblePosition : std::int32_t {
    BASKET = 0,
    SHOOTER = 1,
    ROW = 2,
    FALL = 3,
};

}  // namespace twofold
