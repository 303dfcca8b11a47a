// The stand-in game-services client: the local player signs in after a short wait (or is
// refused, when set to or without a network), scores go to a LocalLeaderboard in the private
// data directory, and the leaderboard screen lists a board's best scores with their dates.
#pragma once

#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/games/GameServicesClient.h"
#include "platform/games/LocalLeaderboard.h"

namespace engine {
class World;
}

namespace engine::games {

class LeaderboardScreen;

class LocalGameServices : public GameServicesClient {
public:
    explicit LocalGameServices(World& world);
    ~LocalGameServices() override;

    void Initialize(const ClientConfiguration& configuration) override;
    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override { active_ = true; }
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    void ShowLeaderboardUI(const std::string& leaderboardId) override;

    // How long sign-in takes, and whether it is refused.
    double signInSeconds = 0.3;
    bool refuseSignIn = false;

    bool IsShowingLeaderboard() const;
    void CloseLeaderboard();
    // The scores reported so far, one per call of ReportScore that reached the board.
    int reportCount() const { return reportCount_; }
    // The board as it is stored now.
    std::vector<LeaderboardEntry> Top(const std::string& leaderboardId);

private:
    LocalLeaderboard& Board();
    void Debug(const std::string& line) const;

    World& world_;
    std::unique_ptr<LocalLeaderboard> board_;
    std::string boardPath_;
    bool initialized_ = false;
    bool debugLog_ = false;
    bool active_ = false;
    bool authenticated_ = false;
    int reportCount_ = 0;
    std::shared_ptr<char> life_;
    Ref<LeaderboardScreen> screen_;
};

}  // namespace engine::games
