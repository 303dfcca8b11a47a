// Two-dimensional vector of floats: the playfield's points and directions.
#pragma once

#include <cmath>

namespace engine {

// Gives points and directions value-type arithmetic, with each operator returning a new vector and
// the compound forms built on the binary ones. Comparison is exact for each component, so results
// that differ by rounding are unequal.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so compare it with a squared limit: (3, 4) gives 25, which is within
    // radius 5 because 5 * 5 is 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    // The unit vector in this direction, or zero for a (near) zero vector.
    Vec2 Normalized() const {
        const float len = Length();
        // The threshold also keeps the division away from a zero length, which would yield NaN or
        // infinite components.
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float SqrDistance(Vec2 a, Vec2 b) { return (a - b).SqrLength(); }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

}  // namespace engine
