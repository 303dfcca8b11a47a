// Signs the player in to the game services when the splash hands over to the menu, uploads
// the stored high score to the configured leaderboard, and opens the leaderboard screen.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class SaveLoad;

class GameServicesManager : public engine::ComponentOf<GameServicesManager> {
public:
    static inline engine::Ref<GameServicesManager> instance;

    // The store whose player file holds the high score; set by the scene.
    engine::Ref<SaveLoad> store;
    // The player is signed in; upload and leaderboard do nothing while it is false.
    bool initialize = false;

    GameServicesManager() = default;
    GameServicesManager(const GameServicesManager& other)
        : ComponentOf<GameServicesManager>(other), store(other.store) {}

    void SetGamePlayCenter();
    void UploadScore();
    void ShowLeaderboardUI();

protected:
    void OnCreate() override;
};

}  // namespace twofold
