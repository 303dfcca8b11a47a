// Three-dimensional vector of floats: scene object positions and scales (z is depth).
#pragma once

#include <cmath>

#include "platform/Vec2.h"

namespace engine {

// Gives positions and scales the same value-type arithmetic as Vec2, plus a depth component that
// defaults to 0. Going to Vec2 through xy() drops the depth, so a round trip through Vec2 loses z
// unless it is passed in again.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts silently wherever a Vec3 is expected and lands at depth 0.
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Multiplies component by component, not as a dot product: (2, 3, 1) and (4, 5, 6) give (8,
    // 15, 6). One() leaves the other operand unchanged.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

}  // namespace engine
