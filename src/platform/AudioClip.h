// A sound made in code: mono samples at 44100 Hz, shared by every source that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // Samples from -1 to 1; values outside are clamped.
    static std::shared_ptr<const AudioClip> FromFloat(std::vector<float> samples,
                                                      std::string name = {});
    static std::shared_ptr<const AudioClip> FromInt16(const std::vector<int16_t>& samples,
                                                      std::string name = {});

    // Unique for the whole run: devices key what they prepare from a clip by it.
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(samples_.size()) / kSampleRate; }

private:
    AudioClip(std::vector<float> samples, std::string name);

    uint64_t id_;
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace engine
