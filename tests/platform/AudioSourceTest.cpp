// Sound channels: what a source hands the device (clip, volume, pitch, looping), overlapping
// one-shots, restarts, stops, and sounds ending with their object or their length.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/World.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioDevice;
using engine::World;

// Drives an AudioSource in a World whose device records each play and stop, then compares those
// records with what the calls should have caused. The fixture installs the device and adds the
// source; tests change the source's public settings, call Play, PlayOneShot or Stop, and read the
// device back. Time passes only through World::Step, and the device holds that world's clock, so
// sounds run out without real waiting. The last test uses the device alone, with neither world nor
// clock.
constexpr double kFrame = 1.0 / 60.0;

// The length comes from the sample count, seconds times kSampleRate cut to a whole number. The
// constant sample value is arbitrary: the tests look at a clip's identity, name and length.
std::shared_ptr<const AudioClip> ClipOf(double seconds, const char* name) {
    return AudioClip::FromFloat(
        std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.25f), name);
}

struct AudioSourceFixture : ::testing::Test {
    World world;
    RecordingAudioDevice* device = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> pop = ClipOf(0.5, "pop");
    std::shared_ptr<const AudioClip> slap = ClipOf(0.5, "slap");

    AudioSourceFixture() {
        auto recorder = std::make_unique<RecordingAudioDevice>(&world.clock());
        // Taken before the move, which leaves recorder null. The world owns the device from then
        // on, so this pointer is valid only while the world keeps it.
        device = recorder.get();
        world.SetAudioDevice(std::move(recorder));
        source = &world.CreateObject("Sound").AddComponent<AudioSource>();
        world.Step(kFrame);
    }
    void RunSeconds(double seconds) {
        // Rounds to the nearest frame, so 0.2 s gives 12 steps and 0.1 s gives 6, even if the
        // product lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            world.Step(kFrame);
    }
};

TEST_F(AudioSourceFixture, OneShotReachesTheDeviceWithVolumeAndPitchReadAtPlayTime) {
    source->volume = 0.4f;
    source->pitch = 1.2f;
    source->PlayOneShot(pop);
    source->volume = 0.2f;
    source->pitch = 1.4f;
    source->PlayOneShot(slap, 0.5f);
    const auto& plays = device->plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, pop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.2f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, slap);
    // The one-shot's own scale multiplies the source's volume at the call: 0.2 x 0.5 = 0.1. The
    // first play keeps 0.4 although the source changed afterwards.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.1f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.4f);
    // The second sound overlaps the first: neither was stopped.
    EXPECT_TRUE(device->stops().empty());
    EXPECT_TRUE(device->IsPlaying(plays[0].voice));
    EXPECT_TRUE(device->IsPlaying(plays[1].voice));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceFixture, PlayRestartsTheSourcesClipAndLoops) {
    source->clip = pop;
    source->loop = true;
    source->volume = 0.7f;
    source->Play();
    source->Play();
    const auto plays = device->plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.7f);
    // Unlike a one-shot, a second Play ends the voice of the first, and nothing else is stopped.
    EXPECT_EQ(device->stops(), std::vector<engine::VoiceId>{plays[0].voice});
    RunSeconds(5.0);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip outlasts its length";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFixture, StopEndsTheClipAndEveryOneShot) {
    source->clip = pop;
    source->Play();
    source->PlayOneShot(slap);
    source->PlayOneShot(slap);
    source->Stop();
    for (const auto& play : device->plays())
        EXPECT_FALSE(device->IsPlaying(play.voice));
    // One voice from Play and two from the one-shots, each stopped once.
    EXPECT_EQ(device->stops().size(), 3u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFixture, OneShotsEndAfterTheirLengthAtTheirPitch) {
    source->pitch = 2.0f;
    source->PlayOneShot(pop);  // half a second at pitch 1, a quarter at pitch 2
    // The sound lasts 0.25 s, or 15 frames. This checks after 12 frames, the next check after 18,
    // so neither sits on the boundary.
    RunSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFixture, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    source->clip = pop;
    source->loop = true;
    source->Play();
    source->gameObject().SetActive(false);
    ASSERT_EQ(device->stops().size(), 1u);
    source->PlayOneShot(slap);
    // Still the single play from before the object was deactivated.
    EXPECT_EQ(device->plays().size(), 1u) << "an inactive source plays nothing";

    source->gameObject().SetActive(true);
    source->Play();
    world.Destroy(&source->gameObject());
    // The stop is checked after a step has followed Destroy; the second stop belongs to the voice
    // started after reactivation.
    world.Step(kFrame);
    EXPECT_EQ(device->stops().size(), 2u);
    EXPECT_FALSE(device->IsPlaying(device->plays().back().voice));
}

TEST_F(AudioSourceFixture, ACopyTakesTheSettingsButNotTheSounds) {
    auto& original = world.CreateTemplate("Channel").AddComponent<AudioSource>();
    original.clip = pop;
    original.volume = 0.3f;
    original.loop = true;
    original.Play();
    EXPECT_TRUE(device->plays().empty()) << "a template never plays";

    source->clip = pop;
    source->Play();
    // Copied while the source is sounding, so a copy that shared the running voice would report
    // itself as playing.
    auto& copy = *world.Instantiate(source->gameObject()).GetComponent<AudioSource>();
    EXPECT_EQ(copy.clip, pop);
    EXPECT_FALSE(copy.isPlaying());
    copy.Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original's sound";
    auto& fromTemplate = *world.Instantiate(original.gameObject()).GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(fromTemplate.volume, 0.3f);
    EXPECT_TRUE(fromTemplate.loop);
}

TEST_F(AudioSourceFixture, NothingPlaysWithoutAClip) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(device->plays().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST(RecordingAudioDevice, TakePlaysHandsOverWhatWasRecordedOnce) {
    RecordingAudioDevice device;
    auto clip = ClipOf(0.1, "click");
    device.Play(clip, 1.0f, 1.0f, false);
    device.Play(clip, 0.5f, 1.5f, false);
    auto taken = device.TakePlays();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].clip->name(), "click");
    EXPECT_FLOAT_EQ(taken[1].pitch, 1.5f);
    EXPECT_TRUE(device.plays().empty());
    // Taking the records empties the list but does not end the voices in it.
    EXPECT_TRUE(device.IsPlaying(taken[0].voice)) << "without a clock, sounds play until stopped";
    EXPECT_NE(taken[0].voice, taken[1].voice);
}

}  // namespace
