// The platform, network and ad script commands, the services' dump keys, the --platform and
// --network options and the desktop's platform settings file.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "app/PlatformSettings.h"
#include "app/RunBinary.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "persistence/PlayerDataControl.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"
#include "services/AdsControl.h"
#include "services/AnalyticsControl.h"
#include "services/BannerControl.h"
#include "services/GameServicesManager.h"
#include "services/InterstitialVideoControl.h"
#include "services/RewardedVideoControl.h"
#include "services/ServicesConfig.h"

namespace twofold::testing {
namespace {

// Checks the platform, network and ad settings at several levels: the built executable through
// RunTwofold, an app inside the test process, the command line parser, and the settings file. The
// in-process tests reach the services through their static instance pointers, which are there once
// the app has started. The settings file tests write to the shared ServicesConfig, so their
// fixture saves it and puts it back. In a script, platform has to come before start, while network
// may also change afterwards.
TEST(ServiceCommands, BadLinesExitTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"platform ios\n", "script line 1: platform takes android or desktop, not 'ios'"},
        {"platform\n", "script line 1: 'platform' takes 1 argument, got 0"},
        {"start splash\nplatform android\n", "script line 2: 'platform' must come before start"},
        {"network maybe\n", "script line 1: network takes on or off, not 'maybe'"},
        {"network on off\n", "script line 1: 'network' takes 1 argument, got 2"},
        {"ad soon\n", "script line 1: ad takes rewarded, closed, failed or left, not 'soon'"},
        {"start splash\nad\n", "script line 2: 'ad' takes 1 argument, got 0"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunTwofold({"--headless", "--script", "-"}, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        // Searches the whole error output for the message, so other text the process prints around
        // it does not fail the case.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << "\n" << r.err;
    }
}

TEST(ServiceCommands, TheServicesExistFromTheStartAndTheDumpListsTheirState) {
    // Platform is set before start because it is refused afterwards. Network is switched on both
    // sides of start, which shows that it can change while the game runs.
    const RunResult r = RunTwofold({"--headless", "--script", "-"},
                                   "pref isHelpScreenShowed 1\n"
                                   "platform android\nnetwork off\nad closed\nstart game\n"
                                   "network on\nwait 1\ntap leaderboard-close\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["analytics"], nlohmann::json::array());
    EXPECT_EQ(dump["panels"], nlohmann::json::array());
}

TEST(ServiceCommands, WhicheverStartTheServicesAreThereAndAnalyticsIsReadyWithinASecond) {
    // The app is built inside the loop, so each starting place is tried on a new one.
    for (const char* where : {"splash", "menu", "game"}) {
        SCOPED_TRACE(where);
        HeadlessApp app;
        app.Start(where);
        // Checked straight after Start, before any frame is asked for, so the services may not
        // depend on a later frame to appear.
        EXPECT_TRUE(AdsControl::instance && RewardedVideoControl::instance &&
                    BannerControl::instance && InterstitialVideoControl::instance &&
                    GameServicesManager::instance && AnalyticsControl::instance);
        // This many frames make up one second of game time, the limit within which analytics has
        // to be ready.
        app.RunFrames(HeadlessApp::kFramesPerSecond);
        EXPECT_TRUE(AnalyticsControl::instance->isInitialize);
    }
}

TEST(ServiceCommands, TheDumpNamesTheEventsSentSinceTheLastDump) {
    HeadlessApp app;
    app.Start("game");
    // Gives analytics the second it may need to initialize before events are sent.
    app.RunFrames(HeadlessApp::kFramesPerSecond);
    PlayerData data;
    data.CURRENT_LEVEL = 7;
    data.HIGH_SCORE = 4200;
    // The events take their numbers from the player data, so it must be set first: level 7 gives
    // level_up:7 and a high score of 4200 gives post_score:4200.
    app.playerData().SetPlayerData(data);
    AnalyticsControl::instance->LevelUp();
    AnalyticsControl::instance->RateApp(2);
    AnalyticsControl::instance->HighScore();
    EXPECT_EQ(nlohmann::json::parse(DumpState(app))["analytics"],
              nlohmann::json::array({"level_up:7", "RATE_NO_THANKS", "post_score:4200"}));
    // Making a dump empties the list of events, so a second one straight after it reports none.
    EXPECT_EQ(nlohmann::json::parse(DumpState(app))["analytics"], nlohmann::json::array());
}

TEST(ServiceCommands, PlatformAndNetworkReachTheApplication) {
    HeadlessApp app;
    ScriptRunner runner(app, std::cout, std::cerr);
    // There is no start line: both commands act on the world's application directly, and platform
    // would be refused after a start.
    std::istringstream script("platform android\nnetwork off\n");
    ASSERT_EQ(runner.Run(script), 0);
    EXPECT_EQ(app.world().application().platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(app.world().application().internetReachability(),
              engine::NetworkReachability::NotReachable);
}

TEST(PlatformOptions, TheCommandLineTakesPlatformAndNetwork) {
    const Options o = ParseCommandLine({"--platform", "android", "--network", "off"});
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.network, false);
    EXPECT_EQ(ParseCommandLine({"--network", "on"}).network, true);
    // The three cases are an unknown platform, an option with its value left off, and a network
    // value other than on or off.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--platform", "ios"}, {"--platform"}, {"--network", "1"}}) {
        EXPECT_THROW(ParseCommandLine(bad), UsageError) << bad[0];
    }
}

class PlatformSettingsTest : public ::testing::Test {
protected:
    // ServicesConfig::Current() is shared by the whole process and ApplyTo writes to it. The copy
    // taken here is put back by the destructor, so identifiers set by one test do not reach the
    // next.
    PlatformSettingsTest() : saved_(ServicesConfig::Current()) {
        // Has to happen before a test calls Read, which is given only the world and finds the
        // settings file through its data directory.
        world.application().UseDataDirectory(dir.path());
    }
    ~PlatformSettingsTest() override { ServicesConfig::Current() = saved_; }
    // A failed assertion here ends this helper but not the test that called it, as usual in
    // GoogleTest. Each call replaces the file, so the loops below read one text at a time.
    void Write(const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteFileAtomic(dir.File(PlatformSettings::kFileName),
                                                   std::string_view(text))
                        .ok);
    }

    // Declared before the world, so it is destroyed after it and the directory outlasts the world
    // that uses it.
    testing_support::TempDirectory dir;
    engine::World world;

private:
    ServicesConfig saved_;
};

TEST_F(PlatformSettingsTest, TheFileSetsThePlatformTheNetworkAndTheIdentifiers) {
    Write(R"({"platform":"android","network":false,"rewardedAdUnitId":"unit-r",)"
          R"("storeUrl":"https://example.org/app"})");
    PlatformSettings::Read(world).ApplyTo(world);
    EXPECT_EQ(world.application().platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(world.application().internetReachability(),
              engine::NetworkReachability::NotReachable);
    EXPECT_EQ(ServicesConfig::Current().rewardedAdUnitId, "unit-r");
    EXPECT_EQ(ServicesConfig::Current().storeUrl, "https://example.org/app");
    // The file does not mention the banner, so its identifier keeps the default.
    EXPECT_EQ(ServicesConfig::Current().bannerAdUnitId, ServicesConfig{}.bannerAdUnitId);
}

TEST_F(PlatformSettingsTest, BadFilesAndValuesAreLeftOut) {
    // The starting platform is read and not written out as a constant, so the check holds whatever
    // the build reports.
    const engine::RuntimePlatform built = world.application().platform();
    // Covers JSON that is not an object, unknown words, and values of the wrong type, such as 7
    // for the platform. Reading these must leave the fields unset and must not throw.
    for (const char* text : {"", "[]", R"({"platform":"ios","network":"yes","leaderboardId":""})",
                             R"({"platform":7,"bannerAdUnitId":3})"}) {
        SCOPED_TRACE(text);
        Write(text);
        const PlatformSettings s = PlatformSettings::Read(world);
        EXPECT_FALSE(s.platform);
        EXPECT_FALSE(s.network);
        s.ApplyTo(world);
        EXPECT_EQ(world.application().platform(), built);
        EXPECT_EQ(ServicesConfig::Current().leaderboardId, ServicesConfig{}.leaderboardId);
        EXPECT_EQ(ServicesConfig::Current().bannerAdUnitId, ServicesConfig{}.bannerAdUnitId);
    }
}

TEST_F(PlatformSettingsTest, ThePageAddressIsTakenOnlyAsAWebAddress) {
    const struct {
        const char* value;
        const char* kept;
    } cases[] = {
        {R"("https://example.org/twofold")", "https://example.org/twofold"},
        {R"("http://example.org/")", "http://example.org/"},
        {R"("file:///etc/passwd")", ""},
        {R"("javascript:void")", ""},
        {R"("https://")", ""},
        {R"("https://example.org/a b")", ""},
        {R"("https://example.org/\"x")", ""},
        {R"("https://example.org/\u0001")", ""},
        {R"("")", ""},
        {"7", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A refused value leaves pageUrl as it was, so without this the address accepted in the
        // second case would still be there in the third and fail it.
        ServicesConfig::Current().pageUrl.clear();
        Write(std::string(R"({"pageUrl":)") + c.value + "}");
        PlatformSettings::Read(world).ApplyTo(world);
        EXPECT_EQ(ServicesConfig::Current().pageUrl, c.kept);
    }
}

}  // namespace
}  // namespace twofold::testing
