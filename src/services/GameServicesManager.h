// Signs the player in to the game services when the splash hands over to the menu, uploads
// the stored high score to the configured leaderboard, and opens the leaderboard screen.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class GameServicesManager : public engine::ComponentOf<GameServicesManager> {
public:
    // The player is signed in; upload and leaderboard do nothing while it is false.
    bool initialize = false;

    GameServicesManager() = default;
    GameServicesManager(const GameServicesManager& other)
        : ComponentOf<GameServicesManager>(other) {}

    void SetGamePlayCenter();
    void UploadScore();
    void ShowLeaderboardUI();
};

}  // namespace twofold
