// The analytics events.
#include "services/AnalyticsControl.h"

#include "persistence/PlayerDataControl.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/analytics/AnalyticsClient.h"
#include "services/ConnectionCheck.h"
#include "services/ServiceInstance.h"

namespace twofold {

// Lets events through only after a chain of checks. The component that holds the instance starts
// the chain: a connection check, then the client's dependency check, which sets isInitialize.
// Events sent before that are dropped, not queued. Level and score events read the player record
// at the moment of sending, while the reward and rate events look up their names by code.
void AnalyticsControl::OnCreate() {
    ClaimInstance(instance, *this);
}

void AnalyticsControl::OnStart() {
    // A duplicate that lost the claim in OnCreate must not initialise the client a second time.
    if (instance.get() == this) Initialize();
}

void AnalyticsControl::Initialize() {
    world().analytics().SetAnalyticsCollectionEnabled(true);
    // Both callbacks can arrive after this component is gone, so they capture a Ref and test it
    // before use.
    engine::Ref<AnalyticsControl> self = this;
    StartRoutine(connection->Check([self](bool connected) {
        // Without a connection now, analytics stays off for the run: there is no retry.
        if (!connected || !self) return;
        self->world().analytics().CheckAndFixDependenciesAsync(
            [self](engine::analytics::DependencyStatus status) {
                if (status != engine::analytics::DependencyStatus::Available || !self) return;
                self->isInitialize = true;
                engine::Log::Debug("Analytics initialised: all dependencies are available");
            });
    }));
}

void AnalyticsControl::Send(const char* name) {
    if (isInitialize) world().analytics().LogEvent(name);
}

void AnalyticsControl::LevelUp() {
    if (!isInitialize) return;
    const PlayerData* data = playerData->PlayerData();
    if (data == nullptr) return;
    world().analytics().LogEvent(engine::analytics::kEventLevelUp,
                                 engine::analytics::kParameterLevel,
                                 static_cast<int64_t>(data->CURRENT_LEVEL));
}

void AnalyticsControl::HighScore() {
    if (!isInitialize) return;
    const PlayerData* data = playerData->PlayerData();
    if (data == nullptr) return;
    world().analytics().LogEvent(engine::analytics::kEventPostScore,
                                 engine::analytics::kParameterScore,
                                 static_cast<int64_t>(data->HIGH_SCORE));
}

void AnalyticsControl::WatchRewarded(int rewardType) {
    // Codes outside the table send nothing: with five names, 0 to 4 pass, and 3 sends
    // REWARD_GAME_TIME_PAUSE.
    if (rewardType >= 0 && rewardType < static_cast<int>(REWARD_EVENTS.size())) {
        Send(REWARD_EVENTS[static_cast<size_t>(rewardType)]);
    }
}

void AnalyticsControl::RateApp(int rateType) {
    // With three names, 0 to 2 pass; 2 sends RATE_NO_THANKS, and 3 or -1 is ignored.
    if (rateType >= 0 && rateType < static_cast<int>(RATE_EVENTS.size())) {
        Send(RATE_EVENTS[static_cast<size_t>(rateType)]);
    }
}

}  // namespace twofold
