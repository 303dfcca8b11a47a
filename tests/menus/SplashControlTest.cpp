// The splash: 60 frames per second and the first-run setup at once; the menu after loadTime
// or at the first press, with the stored sound setting applied.
#include "menus/MenuFixture.h"
#include "menus/SplashControl.h"
#include "platform/AudioSource.h"
#include "platform/Input.h"

namespace twofold::testing {
namespace {

using Splash = MenuFixture;

// Frames from the start until the menu is loaded.
int FramesUntilMenu(HeadlessApp& app) {
    int frames = 1;  // the start runs the splash's first frame
    while (app.world().activeSceneIndex() != SceneIndex::MENU && frames < 600) {
        app.RunFrames(1);
        ++frames;
    }
    return frames;
}

TEST_F(Splash, SetsUpAndLeavesJustAfterLoadTime) {
    app.Start("splash");
    EXPECT_EQ(application().targetFrameRate(), 60);
    EXPECT_EQ(prefs().GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
    EXPECT_EQ(Stored(), PlayerData{});
    // Strictly more than a second: 61 updates of 1/60 s, the menu loading at the end of the last.
    EXPECT_EQ(FramesUntilMenu(app), 61);
}

TEST(SplashLoadTime, TheSceneMaySetAnother) {
    for (const float loadTime : {0.5f, 2.5f}) {
        MenuApp m;
        m.app.Start("splash");
        m.app.world().FindObjectOfType<SplashControl>()->loadTime = loadTime;
        EXPECT_EQ(FramesUntilMenu(m.app), static_cast<int>(loadTime * 60.0f) + 1) << loadTime;
    }
}

TEST_F(Splash, APressLeavesOnThatFrame) {
    app.Start("splash");
    app.RunFrames(10);
    Tap("any-key");
    EXPECT_EQ(app.world().activeSceneIndex(), SceneIndex::MENU);

    MenuApp touched;
    touched.app.Start("splash");
    touched.app.RunFrame([](engine::Input& in) { in.TouchDown(0, {200.0f, 300.0f}); });
    EXPECT_EQ(touched.app.world().activeSceneIndex(), SceneIndex::MENU);
}

TEST(SplashSound, TheMenuStartsWithTheStoredSetting) {
    for (const int stored : {0, 1}) {
        MenuApp m;
        m.prefs().SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
        m.prefs().SetInt(Settings::IS_SOUND_ON, stored);
        m.app.Start("splash");
        m.Tap("any-key");
        SoundControl* sound = m.app.world().FindObjectOfType<SoundControl>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->IsSoundOn, stored == 1);
        EXPECT_EQ(sound->audioSourceMusic->isPlaying(), stored == 1);
        m.Wait(1.0);
        EXPECT_EQ(m.Menu().imageButtonSoundOnOff->texture,
                  m.Menu().spriteSoundOnOff[stored == 1 ? 0 : 1]);
        // The daily gift's sound is heard only with sound on.
        EXPECT_EQ(m.Played(SoundIndex::WHEEL_SPIN_SUCCESS), stored == 1);
    }
}

}  // namespace
}  // namespace twofold::testing
