// The one seeded random source that serves every draw of the game.
#pragma once

#include <cstdint>
#include <random>

#include "platform/Vec2.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // An integer from min (inclusive) to max (exclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float from min to max, both ends included.
    float Range(float min, float maxInclusive);
    // A float from 0 to 1, both ends included.
    float Value();
    // A point inside the unit circle, uniformly distributed over its area.
    Vec2 InsideUnitCircle();

private:
    uint64_t Next() { return engine_(); }
    std::mt19937_64 engine_;
};

}  // namespace engine
