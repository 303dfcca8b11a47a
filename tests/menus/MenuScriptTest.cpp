// The menu through the script mode: start splash or menu, the menu's taps and any-key, and the
// panels in the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "app/ScriptRunner.h"
#include "menus/MenuFixture.h"
#include "menus/MenuMapControl.h"
#include "persistence/PlayerDataControl.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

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
    const auto dumps = DumpLines(r.out);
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

// A returning player's round trip: the splash, the menu with the day's gift, a game that sees
// the gift, and back to the menu, which shows the score and level and gives no second gift.
TEST(MenuScript, ARoundTripThroughAGameKeepsTheMenusChanges) {
    MenuApp m;
    m.prefs().SetInt(Settings::IS_HELP_SCREEN_SHOWED, 1);
    m.PlayedBefore(PlayerData{5, 900, 2});
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(m.app, out, err);
    std::istringstream toGame("start splash\ntap any-key\nwait 1\ntap play\nframes 1\n");
    ASSERT_EQ(runner.Run(toGame), 0) << err.str();
    ASSERT_EQ(m.app.world().activeSceneIndex(), 2);
    ASSERT_NE(m.app.playerData().PlayerData(), nullptr);
    EXPECT_EQ(m.app.playerData().PlayerData()->BONUS_BUBBLE, 3)
        << "the game holds the record with the menu's gift";

    std::istringstream back("wait 1\ntap pause\nwait 1\ntap home\nframes 1\nwait 1\ndump\n");
    ASSERT_EQ(runner.Run(back), 0) << err.str();
    ASSERT_EQ(m.app.world().activeSceneIndex(), SceneIndex::MENU);
    EXPECT_EQ(m.Menu().textBestScore->text, "900");
    EXPECT_EQ(m.Menu().textBonusBubbleCount->text, "3");
    EXPECT_FALSE(m.Shown("daily-gift"));
    const auto* map = m.app.world().FindObjectOfType<MenuMapControl>();
    EXPECT_EQ(map->cells[2]->levelNumber, 6);
    const nlohmann::json dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["player"]["BONUS_BUBBLE"], 3);
    EXPECT_EQ(dump["player"]["CURRENT_LEVEL"], 5);
    EXPECT_EQ(dump["prefs"]["firstDailyGift"], 1);
}

}  // namespace
}  // namespace twofold::testing
