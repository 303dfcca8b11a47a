// Draws of the seeded random source, with mappings of our own so results do not depend on
// the standard library's distributions.
#include "platform/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r = Next();
    while (r >= limit)
        r = Next();
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    const uint64_t bits = Next() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return {x, y};
    }
}

}  // namespace engine
