// The services' share of the state dump.
#include "app/ServiceDump.h"

#include "platform/World.h"
#include "platform/ads/TestAdsSdk.h"
#include "platform/analytics/FileAnalyticsClient.h"
#include "platform/games/LocalGameServices.h"

namespace twofold {

// Both functions ask the world for a service and downcast it to the concrete class whose log or
// screen flags they read. Any other implementation gives an empty list, not an error.
std::vector<std::string> TakeAnalyticsSent(engine::World& world) {
    std::vector<std::string> names;
    auto* client = dynamic_cast<engine::analytics::FileAnalyticsClient*>(&world.analytics());
    if (client == nullptr) return names;
    for (const engine::analytics::LoggedEvent& e : client->TakeLogged()) {
        // An event named "post_score" with value 120 becomes "post_score:120"; without a parameter
        // the bare name goes in.
        names.push_back(e.parameter ? e.name + ":" + std::to_string(e.value) : e.name);
    }
    return names;
}

std::vector<std::string> ServicePanels(engine::World& world) {
    std::vector<std::string> panels;
    auto* ads = dynamic_cast<engine::ads::TestAdsSdk*>(&world.ads());
    if (ads != nullptr && ads->IsShowingFullScreenAd()) panels.emplace_back("ad");
    auto* games = dynamic_cast<engine::games::LocalGameServices*>(&world.gameServices());
    if (games != nullptr && games->IsShowingLeaderboard()) panels.emplace_back("leaderboard");
    return panels;
}

}  // namespace twofold
