// A game through the binary's script mode: bonuses paid from a stored count, by a reward on a
// desktop and by a video on Android, the no-connection message, the wheel after the sixteenth
// level, game over; and the dump's score, player, panels and hidden buttons along the way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "rules/LevelConstants.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

std::vector<Json> Dumps(const std::string& script) {
    const RunResult r = RunTwofold({"--headless", "--script", "-", "--seed", "5"}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return DumpLines(r.out);
}

bool Contains(const Json& list, const char* name) {
    for (const Json& item : list)
        if (item == name) return true;
    return false;
}

TEST(GameFlowScript, ACountOfOneThenNoConnectionThenARewardOnADesktop) {
    const auto d = Dumps(
        "pref isHelpScreenShowed 1\n"
        "player TIME_PAUSE_COUNT=1\n"
        "start game\n"
        "wait 1\ndump\n"
        "tap time-pause\ndump\n"
        "tap time-pause\ndump\n"
        "wait 6\nnetwork off\ntap time-pause\ndump\n"
        "network on\nwait 2\ntap fireball\ndump\n");
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["score"]["levelTime"], 35);
    EXPECT_TRUE(d[0]["score"]["counter"].is_null());
    EXPECT_EQ(d[0]["hiddenButtons"], Json::array({"back-to-last-shot"}));
    EXPECT_EQ(d[0]["panels"], Json::array());

    EXPECT_EQ(d[1]["score"]["counter"], 30);
    EXPECT_EQ(d[1]["player"]["TIME_PAUSE_COUNT"], 0);
    EXPECT_EQ(d[1]["sounds"], Json::array({"BUTTON_CLICK", "BONUS_TIME_RELOAD_USE"}));
    EXPECT_EQ(d[1]["analytics"], Json::array({"REWARD_GAME_TIME_PAUSE"}));
    EXPECT_TRUE(Contains(d[1]["hiddenButtons"], "time-pause"));
    // Hidden for its cool-down, the button takes no press.
    EXPECT_EQ(d[2]["sounds"], Json::array());
    EXPECT_EQ(d[2]["analytics"], Json::array());

    EXPECT_EQ(d[3]["panels"], Json::array({"no-connection"}));
    EXPECT_EQ(d[3]["analytics"], Json::array());
    EXPECT_EQ(d[3]["player"]["TIME_PAUSE_COUNT"], 0);

    EXPECT_EQ(d[4]["launcher"], "F:0");
    EXPECT_EQ(d[4]["analytics"], Json::array({"REWARD_GAME_FIREBALL"}));
    EXPECT_TRUE(Contains(d[4]["hiddenButtons"], "fireball"));
}

TEST(GameFlowScript, OnAndroidAVideoClosedEarlyGrantsNothingAndAWatchedOneGrants) {
    const auto d = Dumps(
        "platform android\n"
        "pref isHelpScreenShowed 1\n"
        "start game\n"
        "wait 12\n"
        "ad closed\ntap fireball\nwait 12\ndump\n"
        "tap fireball\nwait 12\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[0]["launcher"], "F:0");
    EXPECT_EQ(d[0]["analytics"], Json::array());
    EXPECT_EQ(d[0]["player"]["FIREBALL_COUNT"], 0);
    EXPECT_EQ(d[1]["launcher"], "F:0");
    EXPECT_EQ(d[1]["analytics"], Json::array({"REWARD_GAME_FIREBALL"}));
}

// A video covers the game as it does on a phone: no row comes in under it, and the row timer
// and the launcher take up again once it has closed.
TEST(GameFlowScript, OnAndroidTheRowTimerWaitsWhileARewardedVideoCoversTheGame) {
    const auto d = Dumps(
        "platform android\n"
        "pref isHelpScreenShowed 1\n"
        "player CURRENT_LEVEL=31\n"
        "start game\n"
        "tap change-bubble\nwait 7\ndump\n"
        "tap choose 4\nwait 1\ndump\n"
        "wait 7\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(Contains(d[0]["panels"], "choice"));
    EXPECT_EQ(d[0]["score"]["rowCount"], 4);
    EXPECT_EQ(d[1]["launcher"], "4");
    EXPECT_EQ(d[1]["score"]["rowCount"], 4);
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
    EXPECT_EQ(d[2]["score"]["rowCount"], 5);
}

// Two shots of 25 merged bubbles each complete level 16: the level-up, the wheel, its prize;
// then a ninth row ends the game with the new best score.
TEST(GameFlowScript, TheSixteenthLevelOpensTheWheelAndANinthRowEndsTheGame) {
    const std::string half = "2 2 2 2 4 4 4 4\n";
    std::string field = "field\n";
    for (int i = 0; i < 6; ++i)
        field += half;
    field += "end\n";
    const auto d = Dumps(
        "pref isHelpScreenShowed 1\n"
        "player CURRENT_LEVEL=15\n"
        "start game\n" +
        field +
        "launcher 2\nbasket 4\nshoot-slot -1 1\nsettle\nshoot-slot -1 6\nwait 4\ndump\n"
        "tap wheel-spin\nwait 12\ndump\n"
        "field\nR R R R R R R R\nR R R R R R R R\nR R R R R R R R\nR R R R R R R R\n"
        "R R R R R R R R\nR R R R R R R R\nR R R R R R R R\nR R R R R R R R\n"
        "R R R R R R R R\nend\ndump\n"
        "tap restart\nframes 2\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["score"]["currentLevel"], 16);
    EXPECT_EQ(d[0]["player"]["CURRENT_LEVEL"], 16);
    EXPECT_TRUE(Contains(d[0]["panels"], "wheel"));
    EXPECT_TRUE(Contains(d[0]["analytics"], "level_up:16"));
    EXPECT_EQ(d[0]["shooter"]["paused"], true);

    const Json& p = d[1]["player"];
    EXPECT_EQ(p["CHANGE_BUBBLE_COUNT"].get<int>() + p["TIME_PAUSE_COUNT"].get<int>() +
                  p["BACK_TO_LAST_SHOOT_COUNT"].get<int>() + p["FIREBALL_COUNT"].get<int>(),
              1);
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
    EXPECT_TRUE(Contains(d[1]["sounds"], "WHEEL_SPIN"));
    EXPECT_TRUE(Contains(d[1]["sounds"], "WHEEL_SPIN_SUCCESS"));

    EXPECT_EQ(d[2]["panels"], Json::array({"game-over", "best-score"}));
    EXPECT_EQ(d[2]["shooter"]["gameOver"], true);
    EXPECT_EQ(d[2]["score"]["levelTime"], LevelConstants::TIMES[16]) << "the level's timer length";
    EXPECT_EQ(d[2]["player"]["HIGH_SCORE"], d[2]["score"]["levelScore"]);
    EXPECT_TRUE(
        Contains(d[2]["analytics"], ("post_score:" + d[2]["score"]["levelScore"].dump()).c_str()))
        << d[2]["analytics"];

    EXPECT_EQ(d[3]["scene"], d[2]["scene"]);
    EXPECT_EQ(d[3]["score"]["levelScore"], 0);
    EXPECT_EQ(d[3]["score"]["currentLevel"], 16) << "the next game starts at the stored level";
}

// The row timer runs out while the shot flies and its row comes in under the pause panel,
// ending the game there. Closing the pause takes away its own hold: the game-over panel
// below holds nothing.
TEST(GameFlowScript, APauseClosedOverTheGameOverLeavesNoHoldBehind) {
    std::string field = "field\n";
    for (int i = 0; i < 7; ++i)
        field += "R R R R R R R R\n";
    field += "R R R . . R R R\nend\n";
    const auto d = Dumps("pref isHelpScreenShowed 1\nstart game\n" + field +
                         "launcher 2\nbasket 2\nwait 35\nshoot-slot 0 3\nframes 8\n"
                         "tap pause\nframes 200\ndump\ntap resume\nframes 2\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["panels"], Json::array({"game-over", "pause"}));
    EXPECT_EQ(d[0]["shooter"]["gameOver"], true);
    EXPECT_EQ(d[0]["shooter"]["paused"], true);
    EXPECT_EQ(d[1]["panels"], Json::array({"game-over"}));
    EXPECT_EQ(d[1]["shooter"]["paused"], false);
}

TEST(GameFlowScript, TapsOfTheGameSceneRefuseWhatTheyCannotPress) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start game\ntap choose 3\n", "script line 2: tap choose: the bubble choice offers no 3"},
        {"start game\ntap choose\n", "script line 2: 'tap' takes 2 arguments, got 1"},
        {"start game\ntap pause now\n", "script line 2: 'tap' takes 1 argument, got 2"},
        {"start splash\ntap wheel-spin\n", "script line 2: the game scene is not loaded"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunTwofold({"--headless", "--script", "-"}, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
    // A covered control ignores the press: the pause button under the help screen.
    const RunResult r =
        RunTwofold({"--headless", "--script", "-"},
                   "start game\ntap pause\ndump\ntap help-close\ntap pause\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = DumpLines(r.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["panels"], Json::array({"help"}));
    EXPECT_EQ(d[1]["panels"], Json::array({"pause"}));
}

}  // namespace
}  // namespace twofold::testing
