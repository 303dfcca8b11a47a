// Sign-in uploads the stored high score at once and again each time the leaderboard opens;
// without a sign-in the leaderboard does nothing.
#include <gtest/gtest.h>

#include "persistence/SaveLoad.h"
#include "services/GameServicesManager.h"
#include "services/ServicesConfig.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

// Follows a stored high score from the save file to the local leaderboard. SetHighScore writes the
// store, GameServicesManager reports the score once signed in, and Board reads back what arrived.
// The sign-in finishes some frames after SetGamePlayCenter, so tests let time pass before they
// look at initialize.
class GameServicesManagerTest : public ServicesWorld {
protected:
    void SetHighScore(int score) {
        PlayerData data;
        data.HIGH_SCORE = score;
        store().SavePlayerData(data);
    }
    std::vector<int64_t> Board() {
        std::vector<int64_t> scores;
        for (const auto& e : games().Top(ServicesConfig::Current().leaderboardId))
            scores.push_back(e.score);
        return scores;
    }
};

TEST_F(GameServicesManagerTest, SignInUploadsAndEachOpeningUploadsAgain) {
    SetHighScore(900);
    Start();
    GameServicesManager& manager = *GameServicesManager::instance;
    manager.SetGamePlayCenter();
    EXPECT_FALSE(manager.initialize) << "the sign-in completes later";
    Seconds(1.0);
    ASSERT_TRUE(manager.initialize);
    EXPECT_EQ(games().reportCount(), 1);
    EXPECT_EQ(Board(), std::vector<int64_t>{900});

    // Only the store changes here, so the 1500 on the board shows that each upload reads the saved
    // score afresh instead of reusing the one from the sign-in.
    SetHighScore(1500);
    manager.ShowLeaderboardUI();
    EXPECT_EQ(games().reportCount(), 2);
    EXPECT_TRUE(games().IsShowingLeaderboard());
    EXPECT_EQ(Board(), (std::vector<int64_t>{1500, 900}));
    manager.ShowLeaderboardUI();
    // The third report repeats 1500: the count of reports goes up, but the board stays as it was.
    EXPECT_EQ(games().reportCount(), 3);
    EXPECT_EQ(Board(), (std::vector<int64_t>{1500, 900})) << "a known score is kept once";
    EXPECT_EQ(world.FindObjectsOfType<engine::games::LeaderboardScreen>().size(), 1u);
    games().CloseLeaderboard();
    EXPECT_FALSE(games().IsShowingLeaderboard());
}

TEST_F(GameServicesManagerTest, WithoutASignInTheLeaderboardDoesNothing) {
    SetHighScore(700);
    games().refuseSignIn = true;
    Start();
    GameServicesManager& manager = *GameServicesManager::instance;
    manager.ShowLeaderboardUI();  // before any sign-in
    manager.SetGamePlayCenter();
    Seconds(1.0);
    EXPECT_FALSE(manager.initialize);
    manager.ShowLeaderboardUI();
    // The upload is refused when called directly too, not just through the leaderboard. A score of
    // 700 is stored, so the empty board is due to the missing sign-in.
    manager.UploadScore();
    EXPECT_EQ(games().reportCount(), 0);
    EXPECT_FALSE(games().IsShowingLeaderboard());
    EXPECT_TRUE(Board().empty());
}

}  // namespace
}  // namespace twofold::testing
