// The SDKs this build runs with on every platform: test advertisements, analytics events kept
// in a file and a local leaderboard, each raising its events on the world's frames.
#pragma once

#include "platform/PlatformSdks.h"
#include "platform/ads/TestAdsSdk.h"

namespace engine {
class World;
}

namespace twofold {

engine::PlatformSdks StandInSdks(engine::World& world, const engine::ads::TestAdSettings& ads = {});

}  // namespace twofold
