// The app's life in a game through the script mode: losing the focus or going to the
// background pauses the game until the player resumes it, a finger held then fires nothing,
// and the player file and preferences are written before the background and the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "game/GameSceneFixture.h"
#include "game/GameScript.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/FailingDisk.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

struct Leaving {
    const char* name;
    const char* leave;  // the script line that takes the player away
    const char* back;   // and the one that brings them back
};

void PrintTo(const Leaving& c, std::ostream* os) {
    *os << c.name;
}

class GameLeft : public ::testing::TestWithParam<Leaving> {};

TEST_P(GameLeft, PausesTheGameWhichStaysPausedUntilThePlayerResumes) {
    const Leaving& c = GetParam();
    // The first level's row timer adds a row after 35 s of play.
    const auto d = GameDumps(std::string(c.leave) + "\nwait 40\ndump\n" + c.back +
                             "\nwait 40\ndump\ntap resume\nwait 40\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d[i]["panels"], Json::array({"pause"})) << i;
        EXPECT_EQ(d[i]["shooter"]["paused"], true) << i;
        EXPECT_EQ(d[i]["score"]["rowCount"], 4) << "the rows stopped, " << i;
    }
    // Opened by the app, not by a press: no click.
    EXPECT_EQ(d[0]["sounds"], Json::array({"GAME_START"}));
    EXPECT_EQ(d[2]["panels"], Json::array());
    EXPECT_EQ(d[2]["score"]["rowCount"], 5) << "the row timer runs again once resumed";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GameLeft,
    ::testing::Values(Leaving{"FocusLost", "focus lost", "focus gained"},
                      Leaving{"Background", "background", "foreground"},
                      Leaving{"FocusLostThenBackground", "focus lost\nbackground",
                              "foreground\nfocus gained"}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return info.param.name; });

TEST(GameLife, AFingerHeldWhenTheFocusGoesFiresNothing) {
    const auto d = GameDumps(
        "launcher 1024\n"
        "touch 0 0\nmove 0 0\ndump\n"
        "focus lost\ndump\n"
        "release\nfocus gained\ntap resume\nwait 2\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    ASSERT_TRUE(d[0]["shooter"]["target"].is_array()) << "the finger aimed";
    EXPECT_TRUE(d[1]["shooter"]["target"].is_null()) << "the aim is dropped";
    EXPECT_EQ(d[2]["launcher"], "1024");
    EXPECT_EQ(d[2]["rows"], d[0]["rows"]);
    EXPECT_EQ(d[2]["shooter"]["ready"], true);
    EXPECT_EQ(d[2]["sounds"], Json::array({"BUTTON_CLICK"})) << "only the resume's click";
}

TEST(GameLife, PanelsThatHoldTheGameStayAndNoPausePanelIsAddedOverThem) {
    // The first game's help holds the game; the pause panel would resume it under the help.
    const auto d = GameDumps("focus lost\ndump\nfocus gained\ndump\n", "", 0, true);
    ASSERT_EQ(d.size(), 2u);
    for (const Json& dump : d) {
        EXPECT_EQ(dump["panels"], Json::array({"help"}));
        EXPECT_EQ(dump["shooter"]["paused"], true);
    }
}

// Two shots of 25 merged bubbles each complete level 16 (for a player who starts at 15); the
// wheel opens once the second shot's turn has ended.
std::string ShotsToTheWheel() {
    std::string field = "field\n";
    for (int i = 0; i < 6; ++i)
        field += "2 2 2 2 4 4 4 4\n";
    return field + "end\nlauncher 2\nbasket 4\nshoot-slot -1 1\nsettle\nshoot-slot -1 6\n";
}

// The wheel holds the game, so leaving during its spin opens no pause panel; the spin then
// ends by itself while the player is still away, and the game must not run on unseen.
TEST(GameLife, AWheelThatStopsWhileThePlayerIsAwayLeavesTheGamePaused) {
    const std::string levelUp = ShotsToTheWheel() + "wait 4\n";
    for (const char* leave : {"focus lost", "background"}) {
        const auto d =
            GameDumps(levelUp + "tap wheel-spin\nwait 2\n" + leave + "\ndump\nwait 40\ndump\n",
                      "player CURRENT_LEVEL=15\n");
        ASSERT_EQ(d.size(), 2u) << leave;
        EXPECT_EQ(d[0]["panels"][0], "wheel") << leave;
        EXPECT_EQ(d[1]["panels"], Json::array({"pause"})) << leave;
        EXPECT_EQ(d[1]["shooter"]["paused"], true) << leave;
        EXPECT_EQ(d[1]["score"]["rowCount"], d[0]["score"]["rowCount"])
            << "no row came in while the player was away, " << leave;
        const Json& p = d[1]["player"];
        EXPECT_EQ(p["CHANGE_BUBBLE_COUNT"].get<int>() + p["TIME_PAUSE_COUNT"].get<int>() +
                      p["BACK_TO_LAST_SHOOT_COUNT"].get<int>() + p["FIREBALL_COUNT"].get<int>(),
                  1)
            << "the prize is paid, " << leave;
    }
}

// A pause taken while the level's last shot flies lies over the wheel that shot opens; the
// resume hands the game back to the wheel, which still holds it until its spin.
TEST(GameLife, AResumeOverTheWheelLeavesTheGameHeldByTheWheel) {
    struct Case {
        const char* pause;
        const char* resume;
    };
    for (const Case& c : {Case{"tap pause", "tap resume"}, Case{"key p", "key p"},
                          Case{"focus lost", "focus gained\ntap resume"}}) {
        const auto d = GameDumps(ShotsToTheWheel() + "frames 2\n" + c.pause + "\nwait 4\ndump\n" +
                                     c.resume + "\ndump\nwait 40\ndump\n",
                                 "player CURRENT_LEVEL=15\n");
        ASSERT_EQ(d.size(), 3u) << c.pause;
        EXPECT_EQ(d[0]["panels"][1], "pause") << c.pause;
        EXPECT_EQ(d[1]["panels"][0], "wheel") << c.pause;
        EXPECT_EQ(d[1]["shooter"]["paused"], true) << c.pause;
        EXPECT_EQ(d[1]["shooter"]["ready"], false) << "no shot under the wheel, " << c.pause;
        EXPECT_EQ(d[2]["score"]["rowCount"], d[1]["score"]["rowCount"]) << c.pause;
    }
}

// The chosen number reaches the launcher a moment after the choice panel closes; a pause
// taken in that moment holds, with the chosen bubble loaded under it.
TEST(GameLife, APauseRightAfterAChoiceHoldsOnceTheChosenBubbleIsLoaded) {
    for (const char* pause : {"key p", "focus lost", "background"}) {
        const auto d = GameDumps(std::string("tap change-bubble\ntap choose 16\n") + pause +
                                     "\nwait 1\ndump\nwait 40\ndump\n",
                                 "player CHANGE_BUBBLE_COUNT=1\n");
        ASSERT_EQ(d.size(), 2u) << pause;
        EXPECT_EQ(d[0]["launcher"], "16") << pause;
        for (const Json& dump : d) {
            EXPECT_EQ(dump["panels"], Json::array({"pause"})) << pause;
            EXPECT_EQ(dump["shooter"]["paused"], true) << pause;
        }
        EXPECT_EQ(d[1]["score"]["rowCount"], 4) << "the rows stopped, " << pause;
    }
}

TEST(GameLife, LifeCommandsRefuseBadWords) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"focus away\n", "script line 2: focus takes lost or gained, not 'away'\n"},
        {"focus\n", "script line 2: 'focus' takes 1 argument, got 0\n"},
        {"background now\n", "script line 2: 'background' takes 0 arguments, got 1\n"},
        {"foreground 1\n", "script line 2: 'foreground' takes 0 arguments, got 1\n"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunTwofold({"--headless", "--script", "-"},
                                       std::string("start game\n") + c.script + "dump\n");
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "") << "nothing after the bad line runs";
    }
}

// The stored files, removed under the running app, come back when it leaves.
class LeavingWritesFiles : public GameSceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(world().application().UseDataDirectory(dir.path()));
        PlayerData data;
        data.FIREBALL_COUNT = 3;
        SetPlayer(data);
        StartGame();
        // The disk refuses the saves of a new best score and a changed preference, so both
        // are still to be written when the app leaves.
        testing_support::FailingDisk disk;
        app.playerData().PlayerData()->HIGH_SCORE = 777;
        app.playerData().Save();
        world().preferences().SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, 5);
        ASSERT_GT(disk.writesTried, 0);
    }
    void ExpectWritten() {
        const auto prefs = nlohmann::json::parse(ReadAll(dir.File("prefs.json")));
        EXPECT_EQ(prefs.value(Settings::RATE_US_SHOW_POINTS_INDEX, 0), 5);
        const PlayerData stored = StoredPlayer();
        EXPECT_EQ(stored.HIGH_SCORE, 777);
        EXPECT_EQ(stored.FIREBALL_COUNT, 3);
    }
    testing_support::TempDirectory dir;
};

TEST_F(LeavingWritesFiles, BeforeTheBackground) {
    app.SetInBackground(true);
    ExpectWritten();
}

TEST_F(LeavingWritesFiles, AtTheEnd) {
    world().application().NotifyQuitting();
    ExpectWritten();
}

}  // namespace
}  // namespace twofold::testing
