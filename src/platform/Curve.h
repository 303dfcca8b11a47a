// A keyframed curve of a value over time, with how it continues before its first key and
// after its last.
#pragma once

#include <vector>

namespace engine {

class Curve {
public:
    struct Key {
        float time;
        float value;
    };
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    // The value at t, interpolated linearly between keys (kept sorted by time).
    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

    Wrap preWrapMode = Wrap::Clamp;
    Wrap postWrapMode = Wrap::Clamp;

private:
    float WrapTime(float t) const;
    std::vector<Key> keys_;
};

}  // namespace engine
