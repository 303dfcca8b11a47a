// The stored state through the binary's script mode: the start record, the date, the player
// and prefs keys of the dump, a record kept across runs, and files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "persistence/PlayerData.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

// Drives the real binary with short scripts and checks its exit code, its JSON dump lines, its
// error text and the files it leaves. The data directory is the only state that passes from one
// run to the next, so tests about kept or damaged records call this helper several times with the
// same directory, while a new one stands for a first start. The exit code is asserted before a
// dump is parsed, so that a failed run reports its own error text.
RunResult RunIn(const std::string& script, const std::string& dataDir) {
    return RunTwofold({"--headless", "--script", "-", "--seed", "3", "--data-dir", dataDir},
                      script);
}

// The expected player object of a dump. The comparison covers the whole object, so a key too many
// or too few in the dump fails just like a wrong value.
Json Record(const PlayerData& p) {
    return {{"CURRENT_LEVEL", p.CURRENT_LEVEL},
            {"HIGH_SCORE", p.HIGH_SCORE},
            {"BONUS_BUBBLE", p.BONUS_BUBBLE},
            {"CHANGE_BUBBLE_COUNT", p.CHANGE_BUBBLE_COUNT},
            {"BACK_TO_LAST_SHOOT_COUNT", p.BACK_TO_LAST_SHOOT_COUNT},
            {"TIME_PAUSE_COUNT", p.TIME_PAUSE_COUNT},
            {"FIREBALL_COUNT", p.FIREBALL_COUNT}};
}

TEST(PlayerScript, TheStartRecordIsWrittenAfterTheSetupAndBeforeTheGameReadsIt) {
    testing_support::TempDirectory dir;
    const RunResult r = RunIn(
        "date 2026-07-01T08:00:00\nscreen 1080 2280\n"
        "player CURRENT_LEVEL=5 FIREBALL_COUNT=2\nstart game\ndump\n",
        dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = DumpLines(r.out);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["player"], Record({5, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(d[0]["score"]["currentLevel"], 5);
    // This 5 comes from the 1080 by 2280 screen and not from CURRENT_LEVEL, which happens to have
    // the same value.
    EXPECT_EQ(d[0]["scene"], 5);
    const Json& prefs = d[0]["prefs"];
    EXPECT_EQ(prefs["isFirstDataLoad"], 1);
    EXPECT_EQ(prefs["isSoundOn"], 1);
    EXPECT_EQ(prefs["menuHomeSceneIndex"], 5);
    EXPECT_EQ(prefs["rateUsStatus"], 2);
    EXPECT_EQ(prefs["rateUsShowTargetPoint"], 1000);
    EXPECT_EQ(prefs["firstDailyGift"], 0);
    EXPECT_EQ(prefs["version"], 1);
    EXPECT_EQ(prefs["gameOpenDate"], "2026-07-01 08:00:00");
    // The key is absent at this point, not 0, so whoever reads the dump must allow for missing
    // preferences.
    EXPECT_FALSE(prefs.contains("isHelpScreenShowed"));
    // Compares the whole file byte for byte, which also fixes the default library name that
    // EncodeNrbf writes.
    const std::vector<uint8_t> record = EncodeNrbf(PlayerData{5, 0, 0, 0, 0, 0, 2});
    EXPECT_EQ(ReadAll(dir.File("pl.dat")), std::string(record.begin(), record.end()));
}

TEST(PlayerScript, TheRecordReadsBackInANewRunAndALaterStartLeavesIt) {
    testing_support::TempDirectory dir;
    ASSERT_EQ(RunIn("player HIGH_SCORE=77 BONUS_BUBBLE=1\nstart game\nquit\n", dir.path()).exitCode,
              0);
    // This script has no player line, so the 77 and the 1 can come only from the file of the first
    // run. It also shows that a second start does not replace the record with zeros.
    const RunResult again = RunIn("start game\ndump\n", dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(DumpLines(again.out).at(0)["player"], Record({0, 77, 1, 0, 0, 0, 0}));
}

TEST(PlayerScript, AnUnreadableFileIsKeptAsideAndTheGameStartsFromAFreshRecord) {
    testing_support::TempDirectory dir;
    // This run completes the first-run setup. Without it, the setup of the next start could write
    // a record over the damaged text before anything had tried to read it.
    ASSERT_EQ(RunIn("start game\nquit\n", dir.path()).exitCode, 0);
    { std::ofstream(dir.File("pl.dat"), std::ios::trunc) << "not a record"; }
    // The title screen does not read the record: the dump shows none and changes nothing.
    const RunResult title = RunIn("start splash\ndump\n", dir.path());
    ASSERT_EQ(title.exitCode, 0) << title.err;
    EXPECT_TRUE(DumpLines(title.out).at(0)["player"].is_null());
    EXPECT_EQ(ReadAll(dir.File("pl.dat")), "not a record");
    const RunResult started = RunIn("start game\ndump\n", dir.path());
    ASSERT_EQ(started.exitCode, 0) << started.err;
    // Record({}) is seven zeros, not null: the game has already written a fresh record in place of
    // the damaged one.
    EXPECT_EQ(DumpLines(started.out).at(0)["player"], Record({}));
    // The old content must survive unchanged under the new name, so that nothing is lost when the
    // fresh record takes over pl.dat.
    EXPECT_EQ(ReadAll(dir.File("pl.dat.bad")), "not a record");
    EXPECT_NE(started.err.find("kept aside as pl.dat.bad"), std::string::npos) << started.err;
}

// A save that fails is reported in the error output but does not stop the game: the run still ends
// with 0 and prints its dump, with null for the player.
TEST(PlayerScript, ThePlayerKeyIsNullWhenNoRecordCanBeRead) {
    testing_support::TempDirectory dir;
    // A directory where the file would be: nothing can be written or read there.
    std::filesystem::create_directory(dir.File("pl.dat"));
    const RunResult r = RunIn("start game\ndump\n", dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(DumpLines(r.out).at(0)["player"].is_null());
    EXPECT_NE(r.err.find("Save Error: "), std::string::npos) << r.err;
}

TEST(PlayerScript, BadPlayerAndDateLinesAreRefused) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The messages are fragments of the error text, enough to show which rule refused the line.
    // 2147483648 is one above the largest 32-bit value, 30 February has the right form but does
    // not exist, and the date with a space lacks the T between day and time. In the script of two
    // lines the player line is refused because it comes after the start.
    const Case cases[] = {
        {"player COINS=3\n", "line 1: player: no member named 'COINS'"},
        {"player CURRENT_LEVEL=x\n", "CURRENT_LEVEL takes a whole number from 0 to 2147483647"},
        {"player CURRENT_LEVEL=-1\n", "not '-1'"},
        {"player HIGH_SCORE=2147483648\n", "not '2147483648'"},
        {"player CURRENT_LEVEL=\n", "not ''"},
        {"player CURRENT_LEVEL\n", "player takes NAME=V, not 'CURRENT_LEVEL'"},
        {"player HIGH_SCORE=1 HIGH_SCORE=2\n", "names a member twice"},
        {"start game\nplayer HIGH_SCORE=1\n", "line 2"},
        {"date 2026-02-30T00:00:00\n", "date takes a real moment"},
        {"date 2026-02-03 10:00:00\n", "line 1"},
        {"date tomorrow\n", "not 'tomorrow'"},
        {"date\n", "line 1"},
    };
    testing_support::TempDirectory dir;
    for (const Case& c : cases) {
        const RunResult r = RunIn(c.script, dir.path());
        // Exit code 2 means the script was refused; the runs above that were accepted end with 0.
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
}

}  // namespace
}  // namespace twofold::testing
