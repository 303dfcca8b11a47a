// Resampling clips into mixer chunk bytes.
#include "platform/sdl/PcmResampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Turns a clip's float samples into the bytes of an output format. ResampleToPcm steps through the
// clip once per output frame and interpolates a value, WriteSample clamps it and turns it into a
// bit pattern, and Store lays that pattern out in the output's byte order.
void Store(uint8_t* out, uint32_t bits, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
        out[i] = static_cast<uint8_t>((bits >> shift) & 0xFF);
    }
}

// One sample from -1 to 1 in the output's sample format.
void WriteSample(uint8_t* out, float value, const PcmFormat& format) {
    const double x = std::clamp(static_cast<double>(value), -1.0, 1.0);
    const int bytes = format.bits / 8;
    uint32_t bits;
    if (format.isFloat) {
        const float f = static_cast<float>(x);
        std::memcpy(&bits, &f, sizeof bits);
    } else {
        const double full = std::ldexp(1.0, format.bits - 1) - 1.0;  // 127, 32767, 2147483647
        const int64_t level = std::llround(x * full);
        // Unsigned formats are shifted up so that silence sits in the middle: in 8 bits -1, 0 and
        // 1 become 1, 128 and 255. The sum needs 64 bits when samples have 32.
        const int64_t stored = format.isSigned ? level : level + static_cast<int64_t>(full) + 1;
        bits = static_cast<uint32_t>(stored);
    }
    Store(out, bits, bytes, format.bigEndian);
}

}  // namespace

float ChunkPitch(float pitch) {
    // This comes first because clamp would let a NaN through.
    if (!std::isfinite(pitch)) pitch = 1.0f;
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    return static_cast<float>(std::round(static_cast<double>(pitch) * 1000.0) / 1000.0);
}

std::vector<uint8_t> ResampleToPcm(const AudioClip& clip, float pitch, const PcmFormat& format) {
    const std::vector<float>& in = clip.samples();
    if (in.empty() || format.frequency <= 0 || format.channels <= 0) return {};
    // Source samples advanced per output frame.
    const double step =
        static_cast<double>(ChunkPitch(pitch)) * AudioClip::kSampleRate / format.frequency;
    // Rounding up keeps a last partial step: 5 samples at step 2 give 3 frames, read at 0, 2 and
    // 4.
    const size_t frames = static_cast<size_t>(std::ceil(static_cast<double>(in.size()) / step));
    const int frameBytes = format.BytesPerFrame();
    const int sampleBytes = format.bits / 8;
    std::vector<uint8_t> out(frames * static_cast<size_t>(frameBytes));
    for (size_t j = 0; j < frames; ++j) {
        const double position = static_cast<double>(j) * step;
        const size_t i = std::min(static_cast<size_t>(position), in.size() - 1);
        // The last sample has no neighbour and is interpolated with itself, which holds its value
        // to the end.
        const size_t next = std::min(i + 1, in.size() - 1);
        const double along = position - static_cast<double>(i);
        const float value = static_cast<float>(in[i] + (in[next] - in[i]) * along);
        uint8_t* frame = out.data() + j * static_cast<size_t>(frameBytes);
        for (int c = 0; c < format.channels; ++c)
            WriteSample(frame + c * sampleBytes, value, format);
    }
    return out;
}

}  // namespace engine
