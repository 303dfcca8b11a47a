// The services' share of the state dump: the analytics events sent since the last dump and
// the screens the platform draws over the game.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace twofold {

// Event names in order; the standard level-up and score events as "level_up:L" and
// "post_score:S". Empty when the analytics client is not the stand-in.
std::vector<std::string> TakeAnalyticsSent(engine::World& world);
// "ad" while a test advertisement covers the screen, "leaderboard" while the leaderboard
// screen is open.
std::vector<std::string> ServicePanels(engine::World& world);

}  // namespace twofold
