// Turns played end to end through the binary's script mode: aims and landings, dead aims, the
// swap, a fireball, a merge with its sounds, and the exit codes of bad lines and of a settle
// that cannot settle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/HeadlessApp.h"
#include "app/RunBinary.h"
#include "app/ScriptRunner.h"
#include "game/GameScript.h"
#include "platform/World.h"
#include "shooting/Shooter.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

const std::string& kField = kRocksOverFours;

// Runs a script through the binary, for a player who has seen the help screen; the dumps it
// printed, one JSON object per line.
std::vector<Json> Dumps(const std::string& script, int expectedExit = 0) {
    const RunResult r = RunTwofold({"--headless", "--script", "-", "--seed", "7"},
                                   "pref isHelpScreenShowed 1\n" + script);
    EXPECT_EQ(r.exitCode, expectedExit) << r.err;
    return DumpLines(r.out);
}

Json Strings(std::initializer_list<const char*> names) {
    Json a = Json::array();
    for (const char* n : names)
        a.push_back(n);
    return a;
}

TEST(ScriptMode, ShootSlotMergesAndTheDumpShowsTheFieldTheNextBubbleAndTheTurnsSounds) {
    const auto d = Dumps("start game\n" + kField +
                         "launcher 4\nbasket 8\ndump\nshoot-slot 0 2\nsettle\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    const Json& after = d[1];
    EXPECT_EQ(after["rows"][0], Strings({"R:0", ".", ".", ".", "16", ".", ".", "R:0"}));
    EXPECT_EQ(after["launcher"], "8");
    EXPECT_FALSE(after["basket"].is_null());
    EXPECT_EQ(after["sounds"], Strings({"BUBBLE_SHOOT", "BUBBLE_SLAP", "BUBBLE_DESTROY",
                                        "BUBBLE_DESTROY", "BUBBLE_DESTROY", "BUBBLE_MERGE"}));
    EXPECT_EQ(after["shooter"]["ready"], true);
    EXPECT_TRUE(after["shooter"]["target"].is_null());
    EXPECT_EQ(after["score"]["levelScore"], 16);
}

// The 8 on the right hangs on nothing once the shot's merge runs the fall check. settle comes
// back as soon as the launcher takes input: the 8 is still falling, and its points come when
// its shrink ends, about 1.73 s after the fall began.
TEST(ScriptMode, SettleDoesNotWaitForFallingBubbles) {
    const auto d = Dumps(
        "start game\n"
        "field\n"
        "R R R R R R R R\nR R R R R R R R\nR R R R R R R R\nR R R R R R . .\n"
        "R . 4 . . . . 8\n"
        "end\n"
        "launcher 4\nbasket 2\ndump\nshoot-slot 0 1\nsettle\ndump\nwait 2\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["rows"][0], Strings({"R:0", ".", "8", ".", ".", ".", ".", "."}));
    EXPECT_EQ(d[1]["shooter"]["ready"], true);
    EXPECT_LT(d[1]["t"].get<double>() - d[0]["t"].get<double>(), 1.5);
    EXPECT_EQ(d[1]["score"]["levelScore"], 8) << "the falling 8 has not scored yet";
    EXPECT_EQ(d[2]["score"]["levelScore"], 16);
}

// A drag to a point: the target the dump shows before the release is where the bubble lands.
class ScriptAimedLanding : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptAimedLanding, TheBubbleLandsInTheSlotTheAimChose) {
    const std::string at = GetParam();
    const auto d = Dumps(
        "start game\n"
        "field\n"
        "2 4 8 16 32 64 128 256\n4 8 16 32 64 128 256 512\n8 16 32 64 128 256 512 2\n"
        "16 32 64 128 256 512 2 4\n32 64 128 256 512 2 4 8\n"
        "end\n"
        "launcher 1024\ndump\ntouch " +
        at + "\nmove " + at + "\ndump\nrelease\nsettle\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    const Json target = d[1]["shooter"]["target"];
    ASSERT_TRUE(target.is_array()) << at;
    const int row = target[0];
    const int slot = target[1];
    // A landing below row 0 makes a new row 0.
    const int landedRow = row < 0 ? 0 : row;
    EXPECT_EQ(d[2]["rows"][landedRow][slot], "1024") << d[2]["rows"].dump();
    EXPECT_EQ(d[2]["rows"].size(), d[0]["rows"].size() + (row < 0 ? 1 : 0));
    EXPECT_EQ(d[2]["sounds"][0], "BUBBLE_SHOOT");
}

// Straight up the middle, straight at a slot on the left, and off the right and left walls.
INSTANTIATE_TEST_SUITE_P(Aims, ScriptAimedLanding,
                         ::testing::Values("0 0", "-2 0", "4.3 0", "-4.3 -1"));

class ScriptDeadAim : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptDeadAim, ChoosesNothingAndReleasingFiresNothing) {
    const std::string at = GetParam();
    const auto d = Dumps("start game\n" + kField + "launcher 1024\ndump\ntouch " + at + "\nmove " +
                         at + "\ndump\nrelease\nframes 30\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_TRUE(d[1]["shooter"]["target"].is_null());
    EXPECT_EQ(d[2]["sounds"], Json::array());
    EXPECT_EQ(d[2]["rows"], d[0]["rows"]);
    EXPECT_EQ(d[2]["launcher"], "1024");
    EXPECT_EQ(d[2]["shooter"]["ready"], true);
    EXPECT_EQ(d[2]["shooter"]["shooting"], false);
}

// Below the gun; off the right wall too flat for the lift the aim needs; off the right wall so
// flat that the reflection meets the left wall.
INSTANTIATE_TEST_SUITE_P(Aims, ScriptDeadAim, ::testing::Values("1 -7", "4.3 -5.5", "4.3 -4"));

TEST(ScriptMode, TapSwapSwapsTheLauncherAndTheBasketBubble) {
    const auto d = Dumps("start game\n" + kField +
                         "launcher 1024\nbasket 2\ndump\ntap swap\ndump\nsettle\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1]["sounds"], Strings({"BUBBLE_SWAP"}));
    EXPECT_EQ(d[1]["shooter"]["ready"], false) << "the bubbles are on their way";
    EXPECT_EQ(d[2]["launcher"], "2");
    EXPECT_EQ(d[2]["basket"], "1024");
    EXPECT_EQ(d[2]["rows"], d[0]["rows"]);
}

TEST(ScriptMode, FireballExplodesItsTargetAndTheNumberBubbleComesBack) {
    const auto d = Dumps(
        "start game\n"
        "field\n"
        "R R R R R R R R\nR R R R R R R R\nR R R R R R R R\nR R R R R R R R\n"
        "R . . 4 . . . R\n"
        "end\n"
        "launcher 32\nbasket 2\nlauncher F\ndump\n"
        "touch 0 0\nmove 0.245 3.395\ndump\nrelease\nsettle\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["launcher"], "F:0");
    EXPECT_EQ(d[1]["shooter"]["target"], Json::array({0, 3}));
    const Json& after = d[2];
    EXPECT_EQ(after["launcher"], "32");
    EXPECT_EQ(after["basket"], "2");
    EXPECT_EQ(after["sounds"], Strings({"FIRE", "BUBBLE_SLAP", "EXPLOSION"}));
    EXPECT_EQ(after["rows"][0], Strings({"R:0", ".", ".", ".", ".", ".", ".", "R:0"}));
    // The two rocks above the 4 went with it.
    EXPECT_EQ(after["rows"][1][3], ".");
    EXPECT_EQ(after["rows"][1][4], ".");
}

TEST(ScriptMode, BadGameLinesExitTwoNamingTheLine) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"start game\nfield\nR R R R R R R R\n2 2 2 2 2 2 2\nend\n",
         "script line 4: a field row has 8 tokens, this one 7"},
        {"start game\nfield\n2 2 2 2 2 2 2 3\nend\n", "script line 3: '3' is not a bubble token"},
        {"start game\nfield\n2 2 2 2 2 2 2 2\n", "script line 3: field has no end"},
        {"start game\n\n# the launcher\nlauncher .\n",
         "script line 4: the launcher cannot hold an empty slot"},
        {"start game\nshoot-slot 0 8\n", "script line 2: 8 is outside 0 to 7"},
        {"start game\nshoot 1\n", "script line 2: 'shoot' takes 2 arguments, got 1"},
        {"start splash\nshoot 0 0\n", "script line 2: the game scene is not loaded"},
        {"start game\ntap nothing\n", "script line 2: tap nothing"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunTwofold({"--headless", "--script", "-"}, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
}

// No script command holds the launcher yet, so the hold is put on it from here, as a panel does.
TEST(ScriptMode, SettleThatCannotSettleExitsThree) {
    HeadlessApp app;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(app, out, err);
    std::istringstream start("start game\n");
    ASSERT_EQ(runner.Run(start), 0) << err.str();
    app.world().FindObjectOfType<Shooter>()->turn().Hold(Turn::Holder::Pause);
    std::istringstream settle("dump\nsettle\ndump\n");
    EXPECT_EQ(runner.Run(settle), 3);
    EXPECT_NE(err.str().find("script line 2: settle"), std::string::npos) << err.str();
    // The dump before it ran, the one after did not; 120 s of game time went by.
    std::istringstream lines(out.str());
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_FALSE(std::getline(lines, line));
    EXPECT_GE(app.world().clock().time(), 120.0);
}

}  // namespace
}  // namespace twofold::testing
