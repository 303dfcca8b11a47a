// Sounds drawn in code: tones with envelopes and frequency sweeps, noise bursts, and mixing,
// written into one buffer of mono samples at the clip rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw };

// Loudness over a sound's life: a rise to full over attack, a fall to sustain over decay, then
// a fall to silence over the last release seconds. All times in seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;
    // The level at t seconds into a sound of the given duration.
    double LevelAt(double t, double duration) const;
};

struct Tone {
    double start = 0.0;  // seconds from the buffer's start
    double duration = 0.1;
    double frequency = 440.0;
    // When above 0, the pitch glides from frequency to this one over the tone, evenly in
    // musical steps (exponentially in hertz).
    double endFrequency = 0.0;
    Wave wave = Wave::Sine;
    double volume = 0.5;
    Envelope envelope{};
};

struct Noise {
    double start = 0.0;
    double duration = 0.1;
    double volume = 0.5;
    // 1 is white noise; lower values smooth it into a duller rumble.
    double brightness = 1.0;
    uint32_t seed = 1;  // the same seed gives the same burst
    Envelope envelope{};
};

class Synth {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;

    // Each addition is mixed into what is there, growing the buffer as needed.
    Synth& Add(const Tone& tone);
    Synth& Add(const Noise& noise);
    Synth& Mix(const Synth& other, double start, double gain = 1.0);
    // Scales the buffer so that its loudest sample reaches peak; a silent buffer stays silent.
    Synth& Normalize(double peak);
    // Pads with silence or cuts to exactly this many seconds (a music loop's length).
    Synth& SetLength(double seconds);

    double length() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }
    std::shared_ptr<const AudioClip> ToClip(std::string name) const;

private:
    // The range of samples that a sound from start lasting duration covers, growing the buffer.
    size_t Reserve(double start, double duration, size_t& count);

    std::vector<float> samples_;
};

}  // namespace engine
