// The services end to end through the script mode from a real launch: a desktop grants the
// menu's rewarded bubbles at once, a run that started offline sends no analytics event, and
// offline on Android no video plays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DumpLines.h"
#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"
#include "corpus/ScriptRecorder.h"
#include "platform/Application.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

class ServicesScriptTest : public ::testing::Test {
protected:
    // Runs the script; the dumps it printed.
    std::vector<Json> Run(const std::string& script) {
        // The runner's world is seeded 1, as the binary is by "--seed 1".
        RecordScript({"--headless", "--script", "-", "--seed", "1", "--data-dir", dir.path()},
                     script);
        app.world().application().UseDataDirectory(dir.path());
        std::ostringstream out;
        std::ostringstream err;
        ScriptRunner runner(app, out, err);
        std::istringstream in(script);
        EXPECT_EQ(runner.Run(in), 0) << err.str();
        return DumpLines(out.str());
    }
    static bool Shows(const Json& dump, const char* panel) {
        for (const Json& p : dump["panels"])
            if (p == panel) return true;
        return false;
    }

    testing_support::TempDirectory dir;
    HeadlessApp app;
};

// Through the splash to the menu, past its daily gift: the first dump is the baseline.
const char* const kToTheMenu =
    "player HIGH_SCORE=500 BONUS_BUBBLE=3\n"
    "start splash\n"
    "wait 2\n"
    "dump\n";

int Bubbles(const Json& dump) {
    return dump["player"]["BONUS_BUBBLE"].get<int>();
}

TEST_F(ServicesScriptTest, ElsewhereTheElectricBubblesComeAtOnce) {
    const auto d = Run(std::string(kToTheMenu) + "tap daily-video\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(Shows(d[1], "ad"));
    EXPECT_EQ(Bubbles(d[1]), Bubbles(d[0]) + 2);
    EXPECT_EQ(d[1]["analytics"], Json::array({"REWARD_MENU"}));
}

TEST_F(ServicesScriptTest, OfflineAtStartTheMenuSendsNoEvents) {
    const auto d = Run(std::string("network off\n") + kToTheMenu +
                       "network on\nwait 2\ntap daily-video\ntap menu-rate\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(Bubbles(d[1]), Bubbles(d[0]) + 2) << "the reward itself needs no connection";
    EXPECT_EQ(d[1]["analytics"], Json::array());
}

TEST_F(ServicesScriptTest, OnAndroidOfflineTheMenuVideoNeitherShowsNorPays) {
    const auto d = Run(std::string("platform android\nnetwork off\n") + kToTheMenu +
                       "tap daily-video\nwait 1\ndump\nwait 11\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FALSE(Shows(d[1], "ad"));
    EXPECT_EQ(Bubbles(d[2]), Bubbles(d[0]));
    EXPECT_EQ(d[2]["analytics"], Json::array());
}

// A returning player on Android, in the game 31 s after the launch: the interstitial's 30 s
// have run.
const char* const kAndroidGame =
    "platform android\n"
    "pref isHelpScreenShowed 1\n"
    "start game\n"
    "dump\n"
    "wait 31\n";
// From the game to the menu and into a new game.
const char* const kNextGame = "tap pause\ntap home\nframes 2\ntap play\nframes 3\ndump\n";

TEST_F(ServicesScriptTest, AGameStartShowsTheInterstitialOnlyAfterThirtySeconds) {
    const auto d = Run(std::string(kAndroidGame) + kNextGame + "wait 4\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FALSE(Shows(d[0], "ad")) << "the first game starts with the launch";
    EXPECT_GE(d[1]["scene"].get<int>(), 2);
    EXPECT_TRUE(Shows(d[1], "ad"));
    EXPECT_FALSE(Shows(d[2], "ad")) << "it closes itself at its end";
}

TEST_F(ServicesScriptTest, AGameStartSoonAfterARewardShowsNoInterstitial) {
    // The fireball's video is granted at about 37 s, so the next game start is within 30 s.
    const auto d = Run(std::string(kAndroidGame) + "tap fireball\nwait 7\ndump\n" + kNextGame);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["analytics"], Json::array({"REWARD_GAME_FIREBALL"}));
    EXPECT_FALSE(Shows(d[2], "ad"));
}

}  // namespace
}  // namespace twofold::testing
