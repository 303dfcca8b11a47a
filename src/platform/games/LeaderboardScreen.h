// The leaderboard screen of the stand-in game services: the best scores with their dates
// over the game, and a close control.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/games/LocalLeaderboard.h"

namespace engine {
class World;
}

namespace engine::games {

class LeaderboardScreen : public ComponentOf<LeaderboardScreen> {
public:
    static LeaderboardScreen& Show(World& world, const std::vector<LeaderboardEntry>& entries,
                                   std::function<void()> close);
    void PressClose();

private:
    std::function<void()> close_;
};

}  // namespace engine::games
