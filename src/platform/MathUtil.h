// Scalar and vector helpers: clamping, blending, moving towards a target, ping-pong.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// Linear blend with the factor clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Moves current towards target by at most maxDelta, landing exactly on target when within reach.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const Vec2 d = target - current;
    const float dist = d.Length();
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float dist = d.Length();
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

// The triangle wave rising from 0 at t = 0 to length at t = length and back to 0 at 2 length.
inline float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float period = 2.0f * length;
    float m = std::fmod(t, period);
    if (m < 0.0f) m += period;
    return length - std::fabs(m - length);
}

// Rotates v by the given angle in degrees, counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The z rotation in degrees that turns the up axis (0, 1) onto dir.
inline float AngleOfUp(Vec2 dir) {
    return std::atan2(-dir.x, dir.y) * kRadToDeg;
}
// The z rotation in degrees that turns the right axis (1, 0) onto dir.
inline float AngleOfRight(Vec2 dir) {
    return std::atan2(dir.y, dir.x) * kRadToDeg;
}

}  // namespace engine
