// Sends the game's named events to the analytics client once the client has initialised;
// without a connection at start, analytics stays off for the whole run.
#pragma once

#include <array>
#include <atomic>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class ConnectionCheck;
class PlayerDataControl;

class AnalyticsControl : public engine::ComponentOf<AnalyticsControl> {
public:
    static inline engine::Ref<AnalyticsControl> instance;

    // Asked once at the start whether there is a network; set by the scene.
    engine::Ref<ConnectionCheck> connection;
    // The player record the level and score events report; set by the scene.
    engine::Ref<PlayerDataControl> playerData;

    // Events by WatchRewarded code (0 menu, 1 to 4 the game's bonuses) and by RateApp code.
    static constexpr std::array<const char*, 5> REWARD_EVENTS = {
        "REWARD_MENU", "REWARD_GAME_CHANGE_BUBBLE", "REWARD_GAME_BACK_TO_LAST_SHOOT",
        "REWARD_GAME_TIME_PAUSE", "REWARD_GAME_FIREBALL"};
    static constexpr std::array<const char*, 3> RATE_EVENTS = {"RATE_MENU", "RATE_GAME",
                                                               "RATE_NO_THANKS"};

    // Set once the client is ready; the client's completion may set it from another thread.
    std::atomic<bool> isInitialize{false};

    AnalyticsControl() = default;
    AnalyticsControl(const AnalyticsControl& other) : ComponentOf<AnalyticsControl>(other) {}

    void Initialize();
    void LevelUp();
    void WatchRewarded(int rewardType);
    void HighScore();
    void RateApp(int rateType);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Send(const char* name);
};

}  // namespace twofold
