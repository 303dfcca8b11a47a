// The game services: sign-in, score upload and the leaderboard screen.
#include "services/GameServicesManager.h"

#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/games/GameServicesClient.h"
#include "services/ServiceInstance.h"
#include "services/ServicesConfig.h"

namespace twofold {

// Signs in to the game services and gates the score upload and the leaderboard on the result.
// SetGamePlayCenter starts the sign-in; its success callback sets the initialize flag and uploads
// the stored score. Until then, UploadScore and ShowLeaderboardUI return without doing anything.
void GameServicesManager::OnCreate() {
    ClaimInstance(instance, *this);
}

void GameServicesManager::SetGamePlayCenter() {
    engine::games::GameServicesClient& client = world().gameServices();
    client.Initialize(engine::games::ClientConfiguration{});
    client.SetDebugLogEnabled(true);
    client.Activate();
    // The sign-in may be answered after this component is gone, so the callback tests the Ref
    // first.
    engine::Ref<GameServicesManager> self = this;
    client.Authenticate([self](bool success) {
        if (!self) return;
        if (!success) {
            engine::Log::Error("Game services sign-in failed");
            return;
        }
        engine::Log::Debug("Game services sign-in completed");
        // Must be set before the upload, which returns at once while the flag is false.
        self->initialize = true;
        self->UploadScore();
    });
}

void GameServicesManager::UploadScore() {
    if (!initialize) return;
    // Read afresh from the player file: the game may have raised it since the last upload.
    const std::optional<PlayerData> data = store->LoadPlayerData();
    // Without a stored player record there is no score to report.
    if (!data) return;
    world().gameServices().ReportScore(static_cast<int64_t>(data->HIGH_SCORE),
                                       ServicesConfig::Current().leaderboardId, [](bool success) {
                                           if (success) engine::Log::Debug("Score Uploaded");
                                       });
}

void GameServicesManager::ShowLeaderboardUI() {
    if (!initialize) return;
    // The upload is requested first, but the screen opens without waiting for its result.
    UploadScore();
    world().gameServices().ShowLeaderboardUI(ServicesConfig::Current().leaderboardId);
}

}  // namespace twofold
