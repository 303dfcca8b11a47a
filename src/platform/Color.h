// RGBA colour with float channels 0..1.
#pragma once

#include <cstdint>

namespace engine {

// Holds a colour as four floats, stored without clamping and compared exactly. Rgb reads red,
// green and blue from the low 24 bits and ignores the rest: 0xff8000 gives 1, about 0.502 and 0.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Rgb(uint32_t hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
                alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

}  // namespace engine
