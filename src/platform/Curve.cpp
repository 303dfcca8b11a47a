// Keyframed curves.
#include "platform/Curve.h"

#include <algorithm>
#include <cmath>

#include "platform/MathUtil.h"

namespace engine {

// Evaluates a piecewise-linear curve. The constructor sorts the keys once; Evaluate then maps the
// time into the keyed range through WrapTime, scans for the segment that holds it and
// interpolates. Both rely on the sorted order, since the first and last keys serve as the ends of
// the range.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::WrapTime(float t) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float length = end - start;
    if (length <= 0.0f) return start;
    const Wrap mode = t < start ? preWrapMode : (t > end ? postWrapMode : Wrap::Clamp);
    switch (mode) {
        case Wrap::Clamp:
            return std::clamp(t, start, end);
        case Wrap::Loop: {
            // fmod keeps the sign of its dividend: with keys from 0 to 2, t = -0.5 gives -0.5, and
            // adding the length makes it 1.5.
            float m = std::fmod(t - start, length);
            if (m < 0.0f) m += length;
            return start + m;
        }
        case Wrap::PingPong:
            return start + PingPong(t - start, length);
    }
    return t;
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    const float time = WrapTime(t);
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        if (time > b.time) continue;
        const Key& a = keys_[i - 1];
        const float span = b.time - a.time;
        // A zero span is met only at the first pair, as for later pairs time is already past
        // a.time.
        return span <= 0.0f ? b.value : Lerp(a.value, b.value, (time - a.time) / span);
    }
    return keys_.back().value;
}

}  // namespace engine
