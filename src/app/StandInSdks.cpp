// The stand-in SDKs the app starts with.
#include "app/StandInSdks.h"

#include <memory>

#include "platform/analytics/FileAnalyticsClient.h"
#include "platform/games/LocalGameServices.h"

namespace twofold {

// Builds the three services on the given world and passes their ownership to the caller in the
// returned struct. The ad settings reach the ads SDK alone.
engine::PlatformSdks StandInSdks(engine::World& world, const engine::ads::TestAdSettings& ads) {
    engine::PlatformSdks sdks;
    sdks.ads = std::make_unique<engine::ads::TestAdsSdk>(world, ads);
    sdks.analytics = std::make_unique<engine::analytics::FileAnalyticsClient>(world);
    sdks.gameServices = std::make_unique<engine::games::LocalGameServices>(world);
    return sdks;
}

}  // namespace twofold
