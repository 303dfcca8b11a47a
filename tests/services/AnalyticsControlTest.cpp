// Analytics sends its events only once the client is ready, never during a run that started
// offline, and nothing for unknown codes; the stand-in appends each event to its file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "persistence/PlayerDataControl.h"
#include "services/AnalyticsControl.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

// Drives AnalyticsControl through its start and checks which events reach the file-backed client.
// The control becomes ready some frames after Start, provided the run began online and the
// dependency check succeeds; until then its calls send nothing. Tests therefore set the network,
// the player record and the dependency status before Start, let time pass, call the control and
// compare what Sent reads back.
class AnalyticsControlTest : public ServicesWorld {
protected:
    // Flattens each logged event to one string, so that names, values and order compare as a
    // single vector: an event with a parameter becomes level_up:level=7, one without is just its
    // name.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const auto& e : analytics().TakeLogged()) {
            names.push_back(
                e.parameter ? e.name + ":" + *e.parameter + "=" + std::to_string(e.value) : e.name);
        }
        return names;
    }
    // Every event kind the game sends, once.
    void SendAll() {
        AnalyticsControl& a = *AnalyticsControl::instance;
        // Codes 0 to 4 here and 0 to 2 below are the full known ranges; with the two calls after
        // them they make ten events, in the order the tests expect.
        for (int code = 0; code <= 4; ++code)
            a.WatchRewarded(code);
        for (int code = 0; code <= 2; ++code)
            a.RateApp(code);
        a.LevelUp();
        a.HighScore();
    }
};

TEST_F(AnalyticsControlTest, SendsEveryEventOnceTheClientIsReady) {
    PlayerData data;
    data.CURRENT_LEVEL = 7;
    data.HIGH_SCORE = 12345;
    playerData().SetPlayerData(data);
    Start();
    SendAll();
    EXPECT_TRUE(Sent().empty()) << "the dependency check has not completed yet";
    Seconds(1.0);
    ASSERT_TRUE(AnalyticsControl::instance->isInitialize);
    // The first batch was dropped, not queued: the list below holds each event once, although
    // SendAll has run twice by then.
    SendAll();
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{
                  "REWARD_MENU", "REWARD_GAME_CHANGE_BUBBLE", "REWARD_GAME_BACK_TO_LAST_SHOOT",
                  "REWARD_GAME_TIME_PAUSE", "REWARD_GAME_FIREBALL", "RATE_MENU", "RATE_GAME",
                  "RATE_NO_THANKS", "level_up:level=7", "post_score:score=12345"}));
}

TEST_F(AnalyticsControlTest, UnknownCodesSendNothing) {
    Start();
    Seconds(1.0);
    AnalyticsControl& a = *AnalyticsControl::instance;
    a.WatchRewarded(5);
    a.WatchRewarded(-1);
    a.RateApp(3);
    a.RateApp(-1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsControlTest, OfflineAtStartStaysSilentForTheRun) {
    SetOnline(false);
    Start();
    Seconds(2.0);
    SetOnline(true);
    Seconds(2.0);
    SendAll();
    EXPECT_FALSE(AnalyticsControl::instance->isInitialize);
    EXPECT_TRUE(Sent().empty());
    world.LoadScene(1);  // nor after a scene load
    Seconds(2.0);
    SendAll();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsControlTest, UnavailableDependenciesLeaveAnalyticsOff) {
    analytics().dependencyStatus = engine::analytics::DependencyStatus::UnavailableOther;
    Start();
    Seconds(2.0);
    SendAll();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsControlTest, EventsAreAppendedAsJsonLines) {
    PlayerData data;
    data.CURRENT_LEVEL = 3;
    playerData().SetPlayerData(data);
    world.application().SetDateOverride(*engine::DateTime::ParseIso("2026-03-04T05:06:07"));
    Start();
    Seconds(1.0);
    AnalyticsControl::instance->RateApp(0);
    AnalyticsControl::instance->LevelUp();
    // The file is read while the client is still alive, so each event has to reach it as it is
    // logged, not when the client shuts down.
    std::ifstream in(dataDir.File(engine::analytics::FileAnalyticsClient::kFileName));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "RATE_MENU");
    EXPECT_FALSE(lines[0].contains("params"));
    // Start's one frame and the 60 of Seconds(1.0) make 61/60 s, so a clock set to 05:06:07 stands
    // just past 05:06:08.
    EXPECT_EQ(lines[0]["time"], "2026-03-04 05:06:08");
    EXPECT_EQ(lines[1]["event"], "level_up");
    EXPECT_EQ(lines[1]["params"]["level"], 3);
}

TEST_F(AnalyticsControlTest, CollectionSwitchedOffKeepsEventsOut) {
    Start();
    Seconds(1.0);
    world.analytics().SetAnalyticsCollectionEnabled(false);
    AnalyticsControl::instance->RateApp(0);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace twofold::testing
