// Sounds made in code.
#include "platform/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Builds read-only clips that sources can share. Both factories end in the one constructor, which
// takes the next id and bounds the samples, so 16-bit input goes through the same checks as float
// input. The atomic counter keeps ids distinct even when clips are made on several threads.
uint64_t NextClipId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

AudioClip::AudioClip(std::vector<float> samples, std::string name)
    : id_(NextClipId()), name_(std::move(name)), samples_(std::move(samples)) {
    // NaN and infinities become silence; clamp alone would let NaN through.
    for (float& s : samples_)
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::vector<float> samples,
                                                      std::string name) {
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(samples), std::move(name)));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(const std::vector<int16_t>& samples,
                                                      std::string name) {
    std::vector<float> converted(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return FromFloat(std::move(converted), std::move(name));
}

}  // namespace engine
