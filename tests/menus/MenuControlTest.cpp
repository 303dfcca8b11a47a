// The menu's buttons: the sound switch and its click, the reset with its confirmation and
// what it keeps, the rewarded electric bubbles, rating and play.
#include <limits>

#include "app/LiveComponent.h"
#include "menus/MenuFixture.h"
#include "menus/MenuMapControl.h"
#include "platform/AudioSource.h"
#include "services/TestPageAddress.h"

namespace twofold::testing {
namespace {

using MenuButtons = MenuFixture;

// Presses the menu's buttons by script name in a headless app and checks each result where it
// should appear: in the stored record or preferences, in the texts and textures on screen, and in
// the sounds played. Tests that need an earlier player or another screen shape set these up before
// StartMenu, so that the start and its daily gift work on them. Sounds() hands over what was
// played since the last call, so a bare call to it discards earlier sounds ahead of the press
// under test.
bool MusicPlaying(engine::World& world) {
    return Live<SoundControl>(world).audioSourceMusic->isPlaying();
}

TEST_F(MenuButtons, ShowsTheStoredScoreBubblesAndLevel) {
    PlayedBefore(PlayerData{9, 4200, 6, 1, 1, 1, 1});
    // A gift marked as given and an open date on the fixture's own day, 2026-12-23, hold the daily
    // gift back, so the count stays at 6 instead of becoming 7.
    prefs().SetInt(Settings::FIRST_DAILY_GIFT, 1);
    prefs().SetString(Settings::GAME_OPEN_DATE, "2026-12-23 07:00:00");
    StartMenu();
    EXPECT_EQ(Menu().textBestScore->text, "4200");
    EXPECT_EQ(Menu().textBonusBubbleCount->text, "6");
    // Level index 9 is the tenth level: in the middle of the map, the passed ones before it.
    const auto& cells = app.world().FindObjectOfType<MenuMapControl>()->cells;
    // The checks below index fixed cells, so a wrong count has to end the test here.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[2]->levelNumber, 10);
    EXPECT_EQ(cells[2]->textLevelNumber->text, "10");
    EXPECT_EQ(cells[2]->imageLevel->texture, cells[2]->levelIcons[1]);
    EXPECT_EQ(cells[0]->imageLevel->texture, cells[0]->levelIcons[0]);
    EXPECT_EQ(cells[4]->imageLevel->texture, cells[4]->levelIcons[2]);
}

TEST_F(MenuButtons, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
    StartMenu();
    Sounds();
    ASSERT_TRUE(MusicPlaying(app.world()));
    Tap("sound");
    EXPECT_EQ(prefs().GetInt(Settings::IS_SOUND_ON), 0);
    EXPECT_FALSE(Live<SoundControl>(app.world()).IsSoundOn);
    EXPECT_EQ(Menu().imageButtonSoundOnOff->texture, Menu().spriteSoundOnOff[1]);
    EXPECT_FALSE(MusicPlaying(app.world()));
    EXPECT_TRUE(Sounds().empty()) << "switching off is silent";

    Tap("sound");
    EXPECT_EQ(prefs().GetInt(Settings::IS_SOUND_ON), 1);
    EXPECT_TRUE(Live<SoundControl>(app.world()).IsSoundOn);
    EXPECT_EQ(Menu().imageButtonSoundOnOff->texture, Menu().spriteSoundOnOff[0]);
    EXPECT_TRUE(MusicPlaying(app.world()));
    // Comparing the whole list also catches a second click or a stray sound.
    EXPECT_EQ(Sounds(), std::vector<int>{SoundIndex::BUTTON_CLICK});
}

TEST_F(MenuButtons, ASwitchedOffSoundStaysOffOnTheNextMenuAndMutesItsButtons) {
    StartMenu();
    Tap("sound");
    ReturnToMenu();
    EXPECT_EQ(Menu().imageButtonSoundOnOff->texture, Menu().spriteSoundOnOff[1]);
    // Drops what was played up to here, so the empty list below speaks for the reset press alone.
    Sounds();
    Tap("reset");
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MenuButtons, AResetKeepsScoreBubblesRatingAndHelpAndClearsTheRest) {
    PlayedBefore(PlayerData{37, 12000, 8, 3, 2, 1, 4});
    prefs().SetInt(Settings::RATE_US_STATUS, 1);
    prefs().SetInt(Settings::IS_HELP_SCREEN_SHOWED, 1);
    prefs().SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, 2);
    prefs().SetInt(Settings::RATE_US_SHOW_TARGET_POINT, 5000);
    prefs().SetInt(Settings::FIRST_DAILY_GIFT, 1);
    prefs().SetString(Settings::GAME_OPEN_DATE, "2026-12-23 07:00:00");
    StartMenu();
    Tap("sound");  // off: a reset turns it back on
    ASSERT_EQ(Stored().BONUS_BUBBLE, 8) << "today's gift was given before";

    Tap("reset");
    EXPECT_TRUE(Shown("reset-confirm"));
    Tap("reset-confirm");
    // One frame lets the confirmed reset work through, and the second after it passes the gift
    // check. The stored gift day is gone by then, so one bubble is added to the 8 kept: 8 + 1 = 9.
    app.RunFrames(1);
    Wait(1.0);
    EXPECT_EQ(Stored(), (PlayerData{0, 12000, 9, 0, 0, 0, 0})) << "the gift comes with the reset";
    EXPECT_EQ(Menu().textBestScore->text, "12000");
    EXPECT_EQ(Menu().textBonusBubbleCount->text, "9");
    EXPECT_FALSE(Shown("reset-confirm"));
    EXPECT_EQ(prefs().GetInt(Settings::RATE_US_STATUS), 1);
    EXPECT_EQ(prefs().GetInt(Settings::IS_HELP_SCREEN_SHOWED), 1);
    EXPECT_EQ(prefs().GetInt(Settings::RATE_US_SHOW_POINTS_INDEX), 2);
    // The target falls from 5000 back to 1000 although the index beside it stays at 2, so the two
    // need separate checks.
    EXPECT_EQ(prefs().GetInt(Settings::RATE_US_SHOW_TARGET_POINT), 1000);
    EXPECT_EQ(prefs().GetInt(Settings::IS_SOUND_ON), 1);
    EXPECT_TRUE(Live<SoundControl>(app.world()).IsSoundOn) << "the switch and the sounds agree";
    EXPECT_TRUE(MusicPlaying(app.world()));
    EXPECT_EQ(Menu().imageButtonSoundOnOff->texture, Menu().spriteSoundOnOff[0]);
}

TEST_F(MenuButtons, TheResetConfirmationCoversTheMenuUntilCancelled) {
    StartMenu();
    Tap("reset");
    ASSERT_TRUE(Shown("reset-confirm"));
    Sounds();
    // Both buttons lie under the panel. If a press got through, play would change the scene and
    // the video would raise the count from 1 to 3.
    Tap("play");
    Tap("daily-video");
    app.RunFrames(1);
    EXPECT_EQ(app.world().activeSceneIndex(), SceneIndex::MENU) << "the panel takes the press";
    EXPECT_EQ(Stored().BONUS_BUBBLE, 1);
    EXPECT_TRUE(Sounds().empty());

    Tap("reset-cancel");
    EXPECT_FALSE(Shown("reset-confirm"));
    EXPECT_TRUE(Played(SoundIndex::BUTTON_CLICK));
    // A hidden confirm button ignores the press.
    Tap("reset-confirm");
    app.RunFrames(1);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 1);
    EXPECT_EQ(Menu().textBestScore->text, "0");
}

// The day's gift turns 0 into 1, and off Android the tap pays 2 without a video, which gives 3.
// Calling the result handler directly then shows both outcomes: false leaves 3, true adds 2 and
// gives 5.
TEST_F(MenuButtons, ARewardedVideoOffAndroidPaysTwoBubblesAtOnce) {
    StartMenu();
    Tap("daily-video");
    EXPECT_EQ(Stored().BONUS_BUBBLE, 3);
    EXPECT_EQ(Menu().textBonusBubbleCount->text, "3");
    Menu().RewardedVideoResult(false);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 3);
    Menu().RewardedVideoResult(true);
    EXPECT_EQ(Stored().BONUS_BUBBLE, 5);
}

// The record starts one below the int32 limit. The gift's single bubble reaches the limit exactly,
// and the video's 2 would overflow it, so the count has to stay there.
TEST_F(MenuButtons, BubbleCountsStopAtTheLargestTheRecordHolds) {
    PlayedBefore(PlayerData{0, 0, std::numeric_limits<int32_t>::max() - 1});
    StartMenu();
    EXPECT_EQ(Stored().BONUS_BUBBLE, std::numeric_limits<int32_t>::max());
    Tap("daily-video");
    EXPECT_EQ(Stored().BONUS_BUBBLE, std::numeric_limits<int32_t>::max());
}

TEST_F(MenuButtons, PlayLoadsTheGameSceneStoredForTheScreen) {
    struct Case {
        int width, height, scene;
    };
    for (const Case c : {Case{1080, 1920, 2}, Case{1080, 2280, 5}}) {
        MenuApp m;
        // The screen size is set before the menu starts, which is why each case builds its own app
        // instead of using the fixture's.
        m.app.SetScreen(c.width, c.height);
        m.StartMenu();
        m.Sounds();
        m.Tap("play");
        m.app.RunFrames(1);
        EXPECT_EQ(m.app.world().activeSceneIndex(), c.scene);
        EXPECT_EQ(m.Sounds().front(), SoundIndex::BUTTON_CLICK);
    }
}

TEST_F(MenuButtons, PlayWithAStoredSceneThatIsNoGameSceneUsesTheScreensScene) {
    StartMenu();
    // Game scenes seen here run from 2 to 5, so these values try both sides of that range, the
    // menu's own index 1 and a negative number.
    for (const int stored : {0, 1, 6, -3}) {
        prefs().SetInt(Settings::GAME_SCENE_INDEX, stored);
        Tap("play");
        app.RunFrames(1);
        EXPECT_EQ(app.world().activeSceneIndex(), 2) << stored;
        // Play has left the menu, so it must be loaded again before the next value can be tapped.
        ReturnToMenu();
    }
}

TEST_F(MenuButtons, RateEndsTheInGamePromptForGood) {
    // A desktop without a page has no rate button, so the address must be in place before the menu
    // is built and stay until the test ends.
    const TestPageAddress page;
    StartMenu();
    Sounds();
    Tap("menu-rate");
    EXPECT_EQ(prefs().GetInt(Settings::RATE_US_STATUS), 0);
    EXPECT_TRUE(Played(SoundIndex::BUTTON_CLICK));
}

}  // namespace
}  // namespace twofold::testing
