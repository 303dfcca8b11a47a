// The platform SDKs a world is handed: all three at once, once, and a world given none says so
// when asked instead of reading through nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/PlatformSdks.h"
#include "platform/World.h"
#include "platform/ads/TestAdsSdk.h"
#include "platform/analytics/FileAnalyticsClient.h"
#include "platform/games/LocalGameServices.h"

namespace engine {
namespace {

PlatformSdks StandIns(World& world) {
    PlatformSdks sdks;
    sdks.ads = std::make_unique<ads::TestAdsSdk>(world);
    sdks.analytics = std::make_unique<analytics::FileAnalyticsClient>(world);
    sdks.gameServices = std::make_unique<games::LocalGameServices>(world);
    return sdks;
}

TEST(PlatformSdks, AWorldGivenNoneRefusesToHandThemOut) {
    World world;
    EXPECT_THROW(world.ads(), std::logic_error);
    EXPECT_THROW(world.analytics(), std::logic_error);
    EXPECT_THROW(world.gameServices(), std::logic_error);
}

TEST(PlatformSdks, AnIncompleteSetIsRefusedAndNothingOfItKept) {
    World world;
    PlatformSdks partial = StandIns(world);
    partial.gameServices.reset();
    EXPECT_THROW(world.SetPlatformSdks(std::move(partial)), std::logic_error);
    EXPECT_THROW(world.ads(), std::logic_error);
    PlatformSdks complete = StandIns(world);
    const games::GameServicesClient* games = complete.gameServices.get();
    world.SetPlatformSdks(std::move(complete));
    EXPECT_EQ(&world.gameServices(), games);
}

// Components hold what the SDKs made and subscribe to their events: a second set would leave
// them pointing at SDKs that are gone.
TEST(PlatformSdks, AreHandedOverOnlyOnce) {
    World world;
    PlatformSdks first = StandIns(world);
    const ads::AdsSdk* ads = first.ads.get();
    const analytics::AnalyticsClient* analytics = first.analytics.get();
    world.SetPlatformSdks(std::move(first));
    EXPECT_THROW(world.SetPlatformSdks(StandIns(world)), std::logic_error);
    EXPECT_EQ(&world.ads(), ads);
    EXPECT_EQ(&world.analytics(), analytics);
}

}  // namespace
}  // namespace engine
