// Tones, sweeps, noise bursts and mixing for sounds drawn in code.
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// One cycle of the wave at phase 0 to 1.
double WaveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Rises from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
    }
    return 0.0;
}

// Rounds to the nearest sample. A negative time gives 0, so a sound with a negative start is
// written whole from the buffer's start.
size_t ToSamples(double seconds) {
    return seconds > 0.0 ? static_cast<size_t>(std::llround(seconds * Synth::kSampleRate)) : 0;
}

}  // namespace

// With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and duration 1, the level is 0.5 at 0.05,
// 0.75 at 0.15, 0.5 at 0.5 and 0.25 at 0.9.
double Envelope::LevelAt(double t, double duration) const {
    if (t < 0.0 || t >= duration)
        return 0.0;
    double level;
    if (attack > 0.0 && t < attack)
        level = t / attack;
    else if (decay > 0.0 && t < attack + decay)
        level = 1.0 + (sustain - 1.0) * (t - attack) / decay;
    else
        level = sustain;
    const double left = duration - t;
    // The release multiplies the level reached so far, so a sound too short to finish its attack
    // or decay still fades without a jump.
    if (release > 0.0 && left < release)
        level *= left / release;
    return level;
}

// Only ever grows the buffer, filling with silence. Growing may move the samples, so callers work
// with the returned index.
size_t Synth::Reserve(double start, double duration, size_t& count) {
    const size_t first = ToSamples(start);
    count = ToSamples(duration);
    if (samples_.size() < first + count)
        samples_.resize(first + count, 0.0f);
    return first;
}

Synth& Synth::Add(const Tone& tone) {
    size_t count = 0;
    const size_t first = Reserve(tone.start, tone.duration, count);
    const double endFrequency = tone.endFrequency > 0.0 ? tone.endFrequency : tone.frequency;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along =
            count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
        // Equal times give equal ratios: from 440 to 880 the halfway pitch is about 622. The ratio
        // needs a start frequency above 0.
        const double frequency =
            tone.frequency > 0.0 && endFrequency != tone.frequency
                ? tone.frequency * std::pow(endFrequency / tone.frequency, along)
                : tone.frequency;
        samples_[first + i] += static_cast<float>(
            tone.volume * tone.envelope.LevelAt(t, tone.duration) * WaveAt(tone.wave, phase));
        // The phase is summed step by step, so a changing frequency bends the wave without jumps.
        // Dropping whole cycles keeps it in the 0 to 1 that WaveAt expects.
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
    }
    return *this;
}

Synth& Synth::Add(const Noise& noise) {
    size_t count = 0;
    const size_t first = Reserve(noise.start, noise.duration, count);
    // Xorshift never leaves a state of 0, so seed 0 is replaced and gives the same burst as seed
    // 1.
    uint32_t state = noise.seed != 0 ? noise.seed : 1;
    const double smoothing = std::clamp(noise.brightness, 0.001, 1.0);
    double filtered = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // xorshift32: a private sequence, so drawing sounds never touches the game's draws.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483647.5 - 1.0;
        // Moves a share of the way to the new value: at 1 the white noise passes unchanged, at 0.1
        // only a tenth of each difference gets through.
        filtered += smoothing * (white - filtered);
        const double t = static_cast<double>(i) / kSampleRate;
        samples_[first + i] +=
            static_cast<float>(noise.volume * noise.envelope.LevelAt(t, noise.duration) * filtered);
    }
    return *this;
}

Synth& Synth::Mix(const Synth& other, double start, double gain) {
    const size_t first = ToSamples(start);
    if (samples_.size() < first + other.samples_.size())
        samples_.resize(first + other.samples_.size(), 0.0f);
    for (size_t i = 0; i < other.samples_.size(); ++i)
        samples_[first + i] += static_cast<float>(gain * other.samples_[i]);
    return *this;
}

// Additions are summed without a limit, so this belongs after the last of them. A loudest sample
// of 0.5 and a peak of 0.9 scale everything by 1.8.
Synth& Synth::Normalize(double peak) {
    float loudest = 0.0f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) {
        const float scale = static_cast<float>(peak) / loudest;
        for (float& s : samples_)
            s *= scale;
    }
    return *this;
}

Synth& Synth::SetLength(double seconds) {
    // Zero or negative seconds empty the buffer.
    samples_.resize(ToSamples(seconds), 0.0f);
    return *this;
}

std::shared_ptr<const AudioClip> Synth::ToClip(std::string name) const {
    return AudioClip::FromFloat(samples_, std::move(name));
}

}  // namespace engine
