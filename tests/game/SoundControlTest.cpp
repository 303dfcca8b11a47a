// The game's sounds as the audio device hears them: the rising pitch of quick destroy sounds and
// its reset, the throttle on drop sounds, and the switch and music by the stored setting.
#include <vector>

#include "app/LiveComponent.h"
#include "game/GameSceneFixture.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudioDevice.h"

namespace twofold::testing {
namespace {

class SoundTest : public GameSceneFixture {
protected:
    void SetUp() override {
        StartGame();
        device().ClearPlays();
    }

    engine::RecordingAudioDevice& device() {
        return dynamic_cast<engine::RecordingAudioDevice&>(world().audio());
    }
    SoundControl& sound() { return Live<SoundControl>(world()); }

    // The pitches of the clip's plays since the last call.
    std::vector<float> Pitches(int index) {
        const auto& clip = sound().clips.at(static_cast<size_t>(index));
        std::vector<float> out;
        for (const auto& play : device().TakePlays()) {
            if (play.clip == clip) out.push_back(play.pitch);
        }
        return out;
    }
};

void ExpectPitches(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
}

TEST_F(SoundTest, DestroySoundsATenthApartRiseInPitchAndAPauseResetsIt) {
    for (int i = 0; i < 5; ++i) {
        sound().PlaySound(SoundIndex::BUBBLE_DESTROY);
        Frames(6);
    }
    // 0.25 s after the fifth.
    Frames(9);
    sound().PlaySound(SoundIndex::BUBBLE_DESTROY);
    ExpectPitches(Pitches(SoundIndex::BUBBLE_DESTROY), {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 1.0f});
}

TEST_F(SoundTest, MergeGroupIsHeardAsARisingRunAndItsResultResetsThePitch) {
    const std::vector<std::string> rocks(8, "R");
    SetField({rocks, rocks, rocks, rocks, {"R", ".", ".", "4", "4", ".", ".", "R"}});
    SetLauncher("4");
    Frames(1);
    device().ClearPlays();
    ShootSlot(0, 2);
    ASSERT_TRUE(Settle());
    ExpectPitches(Pitches(SoundIndex::BUBBLE_DESTROY), {1.0f, 1.2f, 1.4f});
    EXPECT_FLOAT_EQ(sound().bubbleDestroyPitch, 1.0f);
}

TEST_F(SoundTest, DropSoundsCloserThanATenthPlayOnce) {
    sound().PlaySound(SoundIndex::BUBBLE_DROP);
    Frames(3);
    sound().PlaySound(SoundIndex::BUBBLE_DROP);
    EXPECT_EQ(Pitches(SoundIndex::BUBBLE_DROP).size(), 1u)
        << "the second, 0.05 s later, is dropped";
    Frames(4);
    sound().PlaySound(SoundIndex::BUBBLE_DROP);
    EXPECT_EQ(Pitches(SoundIndex::BUBBLE_DROP).size(), 1u) << "0.1 s after the first it plays";
}

// The switch and the music follow the stored "isSoundOn": only 1 means on, and a key never
// written means off.
TEST_F(SoundTest, SoundAndMusicFollowTheStoredSwitch) {
    engine::Preferences& prefs = world().preferences();
    struct Case {
        const char* what;
        bool write;
        int value;
        bool on;
    };
    for (const Case& c :
         {Case{"on", true, 1, true}, Case{"off", true, 0, false}, Case{"two", true, 2, false},
          Case{"never written", false, 0, false}, Case{"on again", true, 1, true}}) {
        SCOPED_TRACE(c.what);
        if (c.write) {
            prefs.SetInt("isSoundOn", c.value);
        } else {
            prefs.DeleteKey("isSoundOn");
        }
        sound().SetSound();
        sound().SetMusic();
        EXPECT_EQ(sound().IsSoundOn, c.on);
        EXPECT_EQ(sound().audioSourceMusic->isPlaying(), c.on);
        // A muted switch lets no clip through.
        device().ClearPlays();
        sound().PlaySound(SoundIndex::BUTTON_CLICK);
        EXPECT_EQ(Pitches(SoundIndex::BUTTON_CLICK).size(), c.on ? 1u : 0u);
    }
}

// A restart builds the scene again: its components are handed the sound control the first
// scene made, which stays the only one, with its channels.
TEST_F(SoundTest, ARestartHandsTheNewSceneTheSoundControlThatLivesOn) {
    SoundControl* first = &sound();
    gameControl().GameRestart();
    Frames(2);
    EXPECT_EQ(world().FindObjectsOfType<SoundControl>(true).size(), 1u);
    EXPECT_EQ(&sound(), first);
    EXPECT_EQ(gameControl().sound.get(), first);
    EXPECT_TRUE(first->audioSourceMusic && first->audioSourceSound &&
                first->audioSourceSoundBubbleDestroy);
}

}  // namespace
}  // namespace twofold::testing
