// The platform SDKs a world reaches its ads, analytics and game services through: chosen by
// the app's start-up (a real SDK's binding or a stand-in) and handed to the world once.
#pragma once

#include <memory>

#include "platform/ads/AdsSdk.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/games/GameServicesClient.h"

namespace engine {

struct PlatformSdks {
    std::unique_ptr<ads::AdsSdk> ads;
    std::unique_ptr<analytics::AnalyticsClient> analytics;
    std::unique_ptr<games::GameServicesClient> gameServices;
};

}  // namespace engine
