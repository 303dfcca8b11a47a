// Arithmetic on bubble values and points that stops at the ends of the int range instead of
// wrapping: a chain of big numbers or a magnet full of them keeps the largest value an int
// holds (the player file keeps 32-bit fields).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace twofold {

constexpr int SaturatingInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturatingInt(int64_t{a} + int64_t{b});
}

constexpr int SaturatingMul(int a, int b) {
    return SaturatingInt(int64_t{a} * int64_t{b});
}

}  // namespace twofold
