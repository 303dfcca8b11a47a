// The menu through the script mode: start splash or menu, the menu's taps and any-key, and the
// panels in the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/RunBinary.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

TEST(MenuScript, SplashMenuGiftResetAndPlay) {
    testing_support::TempDirectory dir;
    const RunResult r = RunTwofold({"--headless", "--script", "-", "--data-dir", dir.path()},
                                   "start splash\n"
                                   "tap any-key\n"
                                   "wait 1\n"
                                   "dump\n"
                                   "tap reset\n"
                                   "dump\n"
                                   "tap play\n"
                                   "tap reset-cancel\n"
                                   "dump\n"
                                   "tap play\n"
                                   "frames 1\n"
                                   "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["scene"], 1);
    EXPECT_EQ(dumps[0]["panels"], nlohmann::json::array({"daily-gift"}));
    EXPECT_EQ(dumps[0]["sounds"], nlohmann::json::array({"WHEEL_SPIN_SUCCESS"}));
    EXPECT_EQ(dumps[1]["panels"], nlohmann::json::array({"reset-confirm", "daily-gift"}));
    EXPECT_EQ(dumps[1]["sounds"], nlohmann::json::array({"BUTTON_CLICK"}));
    // The covered play button did nothing, not even a click; cancel clicked and closed the panel.
    EXPECT_EQ(dumps[2]["scene"], 1);
    EXPECT_EQ(dumps[2]["panels"], nlohmann::json::array({"daily-gift"}));
    EXPECT_EQ(dumps[2]["sounds"], nlohmann::json::array({"BUTTON_CLICK"}));
    // The first game of a fresh install opens with the help screen.
    EXPECT_EQ(dumps[3]["scene"], 2);
    EXPECT_EQ(dumps[3]["panels"], nlohmann::json::array({"help"}));
}

TEST(MenuScript, MenuTapsAreRefusedOffTheMenuOrWithExtraWords) {
    testing_support::TempDirectory dir;
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start game\ntap play\n", "script line 2: tap play: the menu is not loaded"},
        {"start splash\ntap reset\n", "script line 2: tap reset: the menu is not loaded"},
        {"start menu\ntap play now\n", "script line 2: 'tap' takes 1 argument, got 2"},
        {"start menu\ntap any-key twice\n", "script line 2: 'tap' takes 1 argument, got 2"},
    };
    for (const Case& c : cases) {
        const RunResult r =
            RunTwofold({"--headless", "--script", "-", "--data-dir", dir.path()}, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
}

}  // namespace
}  // namespace twofold::testing
