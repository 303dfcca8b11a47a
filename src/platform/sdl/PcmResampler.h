// Turns a clip into the raw sample bytes a mixer chunk needs: resampled for a pitch and
// written in the output's rate, sample format and channel count.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {

// The output's format as the mixer reports it, free of SDL's types.
struct PcmFormat {
    int frequency = 44100;
    int channels = 2;
    int bits = 16;  // 8, 16 or 32
    bool isFloat = false;
    bool isSigned = true;
    bool bigEndian = false;
    int BytesPerFrame() const { return channels * bits / 8; }
};

// Pitches are kept in this range so that a chunk is never endless or empty.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 20.0f;
// The pitch a chunk is made for: clamped and rounded to a thousandth, so that pitches that
// differ by float noise share one chunk.
float ChunkPitch(float pitch);

// The clip played at the pitch (2 is twice as fast and an octave higher), resampled by linear
// interpolation to the output's rate, each sample copied to every channel.
std::vector<uint8_t> ResampleToPcm(const AudioClip& clip, float pitch, const PcmFormat& format);

}  // namespace engine
