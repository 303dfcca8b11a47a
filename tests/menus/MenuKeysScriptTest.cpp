// The menu's keys and life through the script mode: the back key asks before quitting and
// closes the question shown, enter plays or quits from the question, losing the player holds
// the menu's animations, and leaving writes the stored files.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "menus/MenuFixture.h"
#include "platform/FailingDisk.h"

namespace twofold::testing {
namespace {

using Json = nlohmann::json;

// Feeds scripts to the real program and judges it by its exit code, its output and the JSON it
// dumps. RunMenu puts a fixed date, the menu start and a one-second wait before each script, so
// the daily gift panel is already up when the script's first key arrives. Dumps adds the check for
// a clean exit and parses the output, one object for each dump command. The later tests on leaving
// the menu use a MenuApp in this process instead, because they must make the disk fail partway
// through.
RunResult RunMenu(const std::string& script) {
    return RunTwofold({"--headless", "--script", "-"},
                      "date 2026-12-23T10:00:00\nstart menu\nwait 1\n" + script);
}

std::vector<Json> Dumps(const std::string& script) {
    const RunResult r = RunMenu(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return DumpLines(r.out);
}

// The keys toggle the question: the first escape opens it, the second closes it, back opens it
// again and the cancel button closes it. The gift panel stays listed throughout, and the arrays
// are compared in order, so quit-confirm must come before daily-gift.
TEST(MenuKeys, BackAsksBeforeQuittingAndClosesTheQuestion) {
    const auto d = Dumps(
        "key escape\ndump\nkey escape\ndump\nkey back\ndump\ntap quit-cancel\ndump\n"
        "tap reset\nkey escape\ndump\n");
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["panels"], Json::array({"quit-confirm", "daily-gift"}));
    EXPECT_EQ(d[0]["scene"], 1) << "the menu asks, it does not quit";
    EXPECT_EQ(d[1]["panels"], Json::array({"daily-gift"}));
    EXPECT_EQ(d[2]["panels"], Json::array({"quit-confirm", "daily-gift"}));
    EXPECT_EQ(d[3]["panels"], Json::array({"daily-gift"}));
    // The back key closes the reset question and asks nothing more.
    EXPECT_EQ(d[4]["panels"], Json::array({"daily-gift"}));
}

// With the help open, both keys act on it first: escape must not add quit-confirm to the list, and
// Enter must not move the scene from 1 to 2.
TEST(MenuKeys, EscapeAndEnterCloseTheHelpAndNeitherQuitNorPlay) {
    const auto d = Dumps("tap menu-help\ndump\nkey escape\ndump\ntap menu-help\nkey enter\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["panels"], Json::array({"daily-gift", "help"}));
    EXPECT_EQ(d[1]["panels"], Json::array({"daily-gift"}));
    EXPECT_EQ(d[2]["panels"], Json::array({"daily-gift"}));
    EXPECT_EQ(d[2]["scene"], 1) << "Enter closed the help instead of playing";
}

class QuitAnswer : public ::testing::TestWithParam<const char*> {};

// The script still has a dump after the answer. Empty output with exit code 0 therefore proves
// that the run ended at the answer and did not go on to the next command.
TEST_P(QuitAnswer, EndsTheRunAsTheWindowWouldAndRunsNothingAfter) {
    const RunResult r = RunMenu("key escape\n" + std::string(GetParam()) + "\ndump\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswer, ::testing::Values("key enter", "tap quit-confirm"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "key enter" ? "Enter" : "Tap";
                         });

TEST(MenuKeys, EnterPlaysButNeverSaysYesToTheReset) {
    // Two frames pass before the dump, so a reset or scene change set off by Enter would have time
    // to show.
    const auto reset = Dumps("tap reset\nkey enter\nframes 2\ndump\n");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0]["scene"], 1);
    EXPECT_EQ(reset[0]["panels"], Json::array({"reset-confirm", "daily-gift"}));

    const auto play = Dumps("key enter\nframes 1\ndump\n");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0]["scene"], 2);
}

// Two separate holds are tested, lost focus and the background. Focus returns while the app is
// still in the background, so the third dump must show the same time as the first. Only after the
// foreground command does the clock move, and one second is enough to pass the gift's 0.5 s.
// RunMenu is not used because its opening wait would already bring the gift.
TEST(MenuLife, LosingThePlayerHoldsTheMenusAnimationsUntilTheyAreBack) {
    // The daily gift comes 0.5 s into the menu; the menu is left before it.
    const RunResult r = RunTwofold({"--headless", "--script", "-"},
                                   "date 2026-12-23T10:00:00\nstart menu\nfocus lost\ndump\n"
                                   "wait 2\ndump\nbackground\nfocus gained\nwait 2\ndump\n"
                                   "foreground\nwait 1\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = DumpLines(r.out);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1]["t"], d[0]["t"]) << "game time stood still";
    EXPECT_GT(d[1]["frame"].get<int>(), d[0]["frame"].get<int>()) << "frames went on";
    EXPECT_EQ(d[1]["panels"], Json::array());
    EXPECT_EQ(d[2]["t"], d[0]["t"]) << "still in the background";
    EXPECT_EQ(d[3]["panels"], Json::array({"daily-gift"}));
    EXPECT_GT(d[3]["t"].get<double>(), d[0]["t"].get<double>());
}

// What the running menu could not save (the disk refused it) is written when it leaves.
class MenuLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData record;
        record.HIGH_SCORE = 4321;
        record.BONUS_BUBBLE = 6;
        menu.PlayedBefore(record);
        menu.StartMenu();
        // The gift has been added to the 6 set above. The video's 2 bubbles below then make 9, a
        // total that cannot reach the file while the disk is failing.
        ASSERT_EQ(menu.Stored().BONUS_BUBBLE, 7) << "with the day's gift";
        // The failing disk lives until SetUp returns, so the test body runs with a working disk
        // and its writes can succeed.
        testing_support::FailingDisk disk;
        menu.Tap("daily-video");
        menu.Tap("sound");
        // Without an attempted write the tests would prove nothing about saves that were refused.
        ASSERT_GT(disk.writesTried, 0);
    }
    void ExpectWritten() {
        // Reads the file itself, since the preferences in memory would show the new value even if
        // nothing had been written. The fallback of 1 makes a missing key fail the check.
        const auto prefs = nlohmann::json::parse(ReadAll(menu.dir.File("prefs.json")));
        EXPECT_EQ(prefs.value(Settings::IS_SOUND_ON, 1), 0);
        const PlayerData stored = menu.Stored();
        EXPECT_EQ(stored.HIGH_SCORE, 4321);
        EXPECT_EQ(stored.BONUS_BUBBLE, 9) << "with the video's two bubbles";
    }
    MenuApp menu;
};

TEST_F(MenuLeaving, WritesTheFilesBeforeTheBackground) {
    menu.app.SetInBackground(true);
    ExpectWritten();
}

TEST_F(MenuLeaving, WritesTheFilesAtTheEnd) {
    menu.application().NotifyQuitting();
    ExpectWritten();
}

}  // namespace
}  // namespace twofold::testing
