// What the game asks of a game-services client: configuration, sign-in of the local player,
// score reports to a leaderboard and the leaderboard screen. The stand-in
// (LocalGameServices) implements it; a real client's binding would implement the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::games {

struct ClientConfiguration {};

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    virtual void Initialize(const ClientConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this client the platform that social calls go to.
    virtual void Activate() = 0;
    // Signs the local player in; done runs later with whether it worked.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

}  // namespace engine::games
