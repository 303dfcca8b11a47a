// The SDL_mixer device: chunk bytes for every output format and pitch, opening on SDL's dummy
// and disk drivers, sound that really comes out at its pitch, and the fall back to silence.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/EnvironmentVariables.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempDirectory.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/PcmResampler.h"

namespace {

using engine::AudioClip;
using engine::PcmFormat;

// Checks the resampler's bytes as plain function results, then the device built on SDL_mixer
// through the voices it hands out and the sound it writes. Clips of one constant value let the
// expected bytes and loudness be worked out by hand. The device tests choose an SDL driver through
// environment variables, which must be set before OpenMixerAudioDevice because SDL reads them as
// audio opens. Play answers with a voice id for IsPlaying and Stop, and with 0 when nothing was
// started.
std::shared_ptr<const AudioClip> Constant(size_t samples, float value) {
    return AudioClip::FromFloat(std::vector<float>(samples, value));
}

TEST(PcmResampler, WritesEveryOutputFormat) {
    struct Case {
        PcmFormat format;
        std::vector<uint8_t> half;  // one frame of the value 0.5
    };
    // After rate, channels and bits the flags mean float, signed and big-endian. Unsigned formats
    // add half the range: in 16 bits 0.5 is 0x4000, and 0x4000 + 0x8000 = 0xC000, stored low byte
    // first as 00 C0. As a 32-bit float 0.5 is 0x3F000000.
    const Case cases[] = {
        {{44100, 1, 16, false, true, false}, {0x00, 0x40}},  // 16383.5 rounds to 16384
        {{44100, 1, 16, false, true, true}, {0x40, 0x00}},
        {{44100, 2, 16, false, true, false}, {0x00, 0x40, 0x00, 0x40}},
        {{44100, 1, 8, false, false, false}, {0xC0}},  // 64 + 128
        {{44100, 1, 8, false, true, false}, {0x40}},
        {{44100, 1, 16, false, false, false}, {0x00, 0xC0}},
        {{44100, 1, 32, false, true, false}, {0x00, 0x00, 0x00, 0x40}},
        {{44100, 1, 32, true, true, false}, {0x00, 0x00, 0x00, 0x3F}},
        {{44100, 1, 32, true, true, true}, {0x3F, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // Labels a failure with bits and channels in one number: 216 is 16-bit stereo.
        SCOPED_TRACE(c.format.bits + 100 * c.format.channels);
        auto bytes = engine::ResampleToPcm(*Constant(10, 0.5f), 1.0f, c.format);
        ASSERT_EQ(bytes.size(), 10u * c.half.size());
        // One frame is enough here, as the clip is constant and the size check above covers all
        // ten.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.half.size()), c.half);
    }
}

TEST(PcmResampler, PitchAndOutputRateSetTheLength) {
    // Mono 16-bit takes two bytes a sample, hence the 2u below. The sample count is the clip's
    // length times output rate over clip rate, divided by pitch: 44100 samples at pitch 2 give
    // 22050, and at 48000 Hz and pitch 1 give 48000.
    const PcmFormat mono16{44100, 1, 16, false, true, false};
    auto clip = Constant(44100, 0.25f);
    EXPECT_EQ(engine::ResampleToPcm(*clip, 1.0f, mono16).size(), 2u * 44100);
    EXPECT_EQ(engine::ResampleToPcm(*clip, 2.0f, mono16).size(), 2u * 22050);
    EXPECT_EQ(engine::ResampleToPcm(*clip, 0.5f, mono16).size(), 2u * 88200);
    const PcmFormat at48k{48000, 1, 16, false, true, false};
    EXPECT_EQ(engine::ResampleToPcm(*clip, 1.0f, at48k).size(), 2u * 48000);
    // Pitch is clamped, so a pitch of 0 never asks for an endless chunk.
    EXPECT_EQ(engine::ResampleToPcm(*clip, 0.0f, mono16).size(), 2u * 44100 * 20);
    EXPECT_TRUE(engine::ResampleToPcm(*Constant(0, 0.0f), 1.0f, mono16).empty());
}

TEST(PcmResampler, InterpolatesBetweenSamples) {
    const PcmFormat mono32f{44100, 1, 32, true, true, false};
    auto ramp = AudioClip::FromFloat({0.0f, 0.5f, 1.0f});
    // Half pitch reads the ramp at 0, 0.5, 1, 1.5, 2 and 2.5. The last position lies beyond the
    // final sample, so that sample's value is held.
    auto bytes = engine::ResampleToPcm(*ramp, 0.5f, mono32f);
    ASSERT_EQ(bytes.size(), 6u * 4);
    float values[6];
    std::memcpy(values, bytes.data(), sizeof values);
    const float expected[6] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(values[i], expected[i]) << i;
}

TEST(PcmResampler, ChunkPitchSharesNearlyEqualPitches) {
    // Adding 0.2 twice in floats need not give exactly 1.4f; both must still map to one pitch, so
    // that they can share a chunk.
    EXPECT_EQ(engine::ChunkPitch(1.0f + 0.2f + 0.2f), engine::ChunkPitch(1.4f));
    EXPECT_NE(engine::ChunkPitch(1.4f), engine::ChunkPitch(1.6f));
    EXPECT_EQ(engine::ChunkPitch(-3.0f), engine::kMinPitch);
    EXPECT_EQ(engine::ChunkPitch(1000.0f), engine::kMaxPitch);
}

TEST(MixerAudioDevice, PlaysAndStopsOnTheDummyDriver) {
    testing_support::EnvironmentVariables env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    auto device = engine::OpenMixerAudioDevice();
    // Two seconds of sound last about 1.5 s at pitch 1.3, long enough for the shot still to be
    // playing when it is asked about.
    auto clip = Constant(44100 * 2, 0.5f);
    const engine::VoiceId shot = device->Play(clip, 0.5f, 1.3f, false);
    const engine::VoiceId music = device->Play(clip, 1.0f, 1.0f, true);
    ASSERT_NE(shot, 0u) << "the dummy driver opens a real mixer";
    ASSERT_NE(music, 0u);
    EXPECT_NE(shot, music);
    EXPECT_TRUE(device->IsPlaying(shot));
    EXPECT_TRUE(device->IsPlaying(music));
    device->Stop(shot);
    EXPECT_FALSE(device->IsPlaying(shot));
    EXPECT_TRUE(device->IsPlaying(music));
    // The same clip at the same pitch again comes from the cached chunk.
    EXPECT_NE(device->Play(clip, 0.5f, 1.3f, false), 0u);
    EXPECT_EQ(device->Play(nullptr, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(device->Play(Constant(0, 0.0f), 1.0f, 1.0f, false), 0u);
}

// The disk driver writes the mix to a file: a clip played at pitch 2 is there, at half its
// length.
TEST(MixerAudioDevice, SoundReachesTheOutputAtItsPitch) {
    testing_support::TempDirectory dir;
    const std::string out = dir.File("out.raw");
    testing_support::EnvironmentVariables env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", out);
    const size_t clipSamples = 4410;  // 0.1 s
    {
        // The device lives only in this block, so it is gone before the output file is read.
        auto device = engine::OpenMixerAudioDevice();
        const engine::VoiceId voice = device->Play(Constant(clipSamples, 0.5f), 1.0f, 2.0f, false);
        ASSERT_NE(voice, 0u);
        // The clip lasts 0.05 s at pitch 2; the deadline turns a voice that never ends into a
        // failed assertion instead of a hung test.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device->IsPlaying(voice) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_FALSE(device->IsPlaying(voice));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the last buffer
    }
    // A missing file becomes an empty list, which then fails the check for silence below.
    auto bytes = engine::Files::ReadFile(out).value_or(std::vector<uint8_t>{});
    // The mixer was asked for signed 16-bit stereo at 44100 Hz, which the disk driver keeps.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // Starting first at the end means that it stays there if every sample is zero.
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
    }
    ASSERT_LT(first, samples.size()) << "nothing but silence was written";
    // Left and right samples alternate, so two make a frame. 4410 samples at pitch 2 should give
    // 2205 frames, within 220.5.
    const double frames = static_cast<double>(last - first + 1) / 2.0;
    EXPECT_NEAR(frames, clipSamples / 2.0, clipSamples * 0.05);
    // Looks 100 frames past the start of the sound. 0.5 is about 16384 in 16 bits, so 8000 leaves
    // a wide margin.
    EXPECT_GT(samples[first + 2 * 100], 8000) << "half of full scale, at full volume";
}

TEST(MixerAudioDevice, FailureToOpenFallsBackToSilenceWithOneLogLine) {
    testing_support::EnvironmentVariables env;
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink(
        [&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    auto device = engine::OpenMixerAudioDevice();
    // The sink captures the local lines by reference, so the old one is put back before an
    // assertion can leave the test.
    engine::Log::SetSink(previous);
    ASSERT_TRUE(device != nullptr);
    EXPECT_EQ(lines.size(), 1u);
    const engine::VoiceId voice = device->Play(Constant(100, 0.5f), 1.0f, 1.0f, false);
    EXPECT_EQ(voice, 0u);
    EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
