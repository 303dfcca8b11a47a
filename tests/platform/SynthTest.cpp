// Sounds drawn in code: pitch of tones and sweeps, envelopes that start and end silent,
// repeatable noise, mixing at an offset, loudness and clips made from the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Synth.h"

namespace {

using engine::Envelope;
using engine::Noise;
using engine::Synth;
using engine::Tone;
using engine::Wave;

// Frequency in hertz from upward zero crossings of samples [from, to).
double FrequencyOf(const std::vector<float>& s, size_t from, size_t to) {
    // One upward crossing is counted per cycle, whatever the height of the wave. The answer moves
    // in steps of one crossing: over 4410 samples, a tenth of a second, each is worth 10 Hz, so
    // short ranges need wide tolerances.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f)
            ++crossings;
    }
    return crossings * static_cast<double>(Synth::kSampleRate) / static_cast<double>(to - from);
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(Synth, TonesHaveTheirFrequencyForEveryWave) {
    // Each of these shapes rises through zero once a cycle, so one count serves them all. No
    // volume is given, and the peak of 0.5 checks the default.
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        Synth synth;
        synth.Add(Tone{.duration = 1.0, .frequency = 440.0, .wave = wave});
        ASSERT_EQ(synth.samples().size(), 44100u);
        EXPECT_NEAR(FrequencyOf(synth.samples(), 0, 44100), 440.0, 2.0);
        EXPECT_NEAR(Peak(synth.samples(), 0, 44100), 0.5f, 0.02f);
    }
}

TEST(Synth, SweepGlidesFromStartToEndFrequency) {
    Synth synth;
    synth.Add(Tone{.duration = 1.0, .frequency = 200.0, .endFrequency = 800.0});
    const auto& s = synth.samples();
    // The glide is by ratio, not by difference: halfway from 200 to 800 it is at 200 * 4^0.5 =
    // 400, where a straight line would be at 500. The first tenth averages about 200 * 4^0.05 =
    // 214 and the last about 200 * 4^0.95 = 746.
    EXPECT_NEAR(FrequencyOf(s, 0, 4410), 214.0, 25.0);       // first tenth, near 200
    EXPECT_NEAR(FrequencyOf(s, 39690, 44100), 746.0, 60.0);  // last tenth, near 800
    EXPECT_NEAR(FrequencyOf(s, 19845, 24255), 400.0, 30.0);  // the middle of 200..800 in steps
}

TEST(Synth, EnvelopeRisesHoldsAndFadesToSilence) {
    const Envelope env{.attack = 0.1, .decay = 0.1, .sustain = 0.5, .release = 0.2};
    EXPECT_DOUBLE_EQ(env.LevelAt(0.0, 1.0), 0.0);
    // Over a one-second sound the level climbs to 1 by 0.1, falls to the sustain of 0.5 by 0.2,
    // holds, and fades from 0.8 on. So 0.15 is halfway from 1 to 0.5, and 0.9 is halfway from 0.5
    // to 0.
    EXPECT_DOUBLE_EQ(env.LevelAt(0.05, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(env.LevelAt(0.1, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(env.LevelAt(0.15, 1.0), 0.75);
    EXPECT_DOUBLE_EQ(env.LevelAt(0.5, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(env.LevelAt(0.9, 1.0), 0.25);
    EXPECT_DOUBLE_EQ(env.LevelAt(1.0, 1.0), 0.0);

    Synth synth;
    // A square wave at full volume would jump straight to its peak, so only the default envelope
    // can bring the first and last samples near zero.
    synth.Add(Tone{.duration = 0.2, .frequency = 1000.0, .wave = Wave::Square, .volume = 1.0});
    const auto& s = synth.samples();
    EXPECT_LT(std::abs(s.front()), 0.01f) << "no click at the start";
    EXPECT_LT(std::abs(s.back()), 0.01f) << "no click at the end";
}

TEST(Synth, NoiseRepeatsForASeedAndDiffersBetweenSeeds) {
    auto burst = [](uint32_t seed, double brightness) {
        Synth synth;
        synth.Add(Noise{.duration = 0.1, .volume = 0.8, .brightness = brightness, .seed = seed});
        return synth.samples();
    };
    EXPECT_EQ(burst(7, 1.0), burst(7, 1.0));
    EXPECT_NE(burst(7, 1.0), burst(8, 1.0));
    const auto white = burst(7, 1.0);
    EXPECT_GT(Peak(white, 0, white.size()), 0.5f);
    EXPECT_LE(Peak(white, 0, white.size()), 0.8f);
    // Smoothed noise crosses zero far less often than white noise.
    EXPECT_LT(FrequencyOf(burst(7, 0.05), 0, white.size()),
              FrequencyOf(white, 0, white.size()) / 4);
}

TEST(Synth, MixAddsAtAnOffsetAndGrowsTheBuffer) {
    Synth a;
    // With no attack or release the level is flat from the first sample. A cycle is 441 samples,
    // so sample 100 lies in the positive half.
    a.Add(Tone{.duration = 0.1,
               .frequency = 100.0,
               .wave = Wave::Square,
               .volume = 0.25,
               .envelope = {.attack = 0, .release = 0}});
    // Copied before the mix, so b keeps its 4410 samples while a grows to 2205 + 4410 = 6615.
    Synth b = a;
    a.Mix(b, 0.05, 2.0);
    const auto& s = a.samples();
    ASSERT_EQ(s.size(), 6615u);  // 0.15 s
    EXPECT_FLOAT_EQ(s[100], 0.25f);
    // The offset of 2205 samples is five whole cycles, so both waves are positive here: 0.25 of a
    // plus 0.25 * 2 of b. Past 4410 only b is left, at 0.5.
    EXPECT_FLOAT_EQ(s[2205 + 100], 0.25f + 0.5f);
    EXPECT_FLOAT_EQ(s[4410 + 100], 0.5f);
}

TEST(Synth, NormalizeLengthAndClip) {
    Synth synth;
    synth.Add(Tone{.duration = 0.1, .volume = 0.2}).Normalize(0.9);
    EXPECT_NEAR(Peak(synth.samples(), 0, synth.samples().size()), 0.9f, 1e-5f);
    synth.SetLength(2.0);
    EXPECT_DOUBLE_EQ(synth.length(), 2.0);
    Synth silent;
    // A silent buffer has no peak to scale up to 1.0 and has to stay silent.
    silent.SetLength(0.1).Normalize(1.0);
    EXPECT_EQ(Peak(silent.samples(), 0, silent.samples().size()), 0.0f);

    Synth loud;
    loud.Add(Tone{.duration = 0.1, .wave = Wave::Square, .volume = 3.0});
    auto clip = loud.ToClip("loud");
    EXPECT_EQ(clip->name(), "loud");
    EXPECT_EQ(clip->sampleCount(), loud.samples().size());
    EXPECT_EQ(Peak(clip->samples(), 0, clip->sampleCount()), 1.0f) << "clips are clamped";
    EXPECT_NE(clip->id(), synth.ToClip("other")->id());
}

TEST(AudioClip, Int16SamplesScaleToFloats) {
    auto clip = engine::AudioClip::FromInt16({0, 16384, -32768, 32767});
    ASSERT_EQ(clip->sampleCount(), 4u);
    // The divisor is 32768, so -32768 becomes exactly -1 while 32767 stops just short of 1, at
    // about 0.99997.
    EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
    EXPECT_NEAR(clip->samples()[3], 1.0f, 1e-4f);
    EXPECT_NEAR(clip->length(), 4.0 / 44100.0, 1e-12);
}

}  // namespace
