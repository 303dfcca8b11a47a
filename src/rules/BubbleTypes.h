// The kinds of bubble: ordinary number bubbles and the five special ones.
#pragma once

#include <cstdint>

namespace twofold {

enum class BubbleTypes : std::int32_t {
    BUBBLE = 0,
    FIREBALL = 1,
    EMPTY = 2,
    ROCK = 3,
    ELECTRIC = 4,
    MAGNET = 5,
};

}  // namespace twofold
