// Without a network the stand-in services fail as real ones do: no ad loads or shows (a
// video asked for reports false), the sign-in fails and the analytics dependency check
// fails; once the network is back, the retries load again.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/LiveComponent.h"
#include "services/BannerControl.h"
#include "services/GameServicesManager.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

using engine::analytics::DependencyStatus;

class OfflineServicesTest : public ServicesWorld {};

TEST_F(OfflineServicesTest, OfflineNoAdLoadsAndAVideoAskedForReportsFalse) {
    SetOnline(false);
    Start();
    Live<AdsControl>(world).ShowBanner();
    Seconds(1.0);
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(2.0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads().IsShowingBanner());

    // Past the interstitial's 30 seconds it is allowed, but none has loaded.
    Seconds(30.0);
    EXPECT_FALSE(Live<InterstitialVideoControl>(world).isAdLoaded);
    Live<AdsControl>(world).ShowInterstitial();
    Seconds(0.1);
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
}

TEST_F(OfflineServicesTest, AnAdLoadedBeforeTheNetworkWentIsNotShownWithoutIt) {
    Start();
    Seconds(31.0);
    ASSERT_TRUE(Live<InterstitialVideoControl>(world).isAdLoaded);
    ASSERT_TRUE(world.ads().RewardBasedVideo().IsLoaded());
    SetOnline(false);
    Live<AdsControl>(world).ShowInterstitial();
    Seconds(0.1);
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(1.0);
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
    EXPECT_EQ(results, std::vector<bool>{false});

    // The ads kept stay good for when the network comes back.
    SetOnline(true);
    Live<AdsControl>(world).ShowInterstitial();
    Seconds(0.1);
    EXPECT_TRUE(ads().IsShowingFullScreenAd());
}

TEST_F(OfflineServicesTest, BackOnlineTheRetriesLoadAVideo) {
    SetOnline(false);
    Start();
    Seconds(2.0);
    SetOnline(true);
    Seconds(6.0);  // the next retry of the five-second loop
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(8.0);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(OfflineServicesTest, AConnectionLostDuringALoadFailsIt) {
    Start();
    Live<AdsControl>(world).ShowBanner();
    SetOnline(false);
    Seconds(1.0);
    SetOnline(true);
    EXPECT_FALSE(ads().IsShowingBanner());
}

TEST_F(OfflineServicesTest, OfflineTheSignInFails) {
    SetOnline(false);
    Start();
    GameServicesManager& manager = Live<GameServicesManager>(world);
    manager.SetGamePlayCenter();
    Seconds(1.0);
    EXPECT_FALSE(manager.initialize);
    EXPECT_FALSE(games().IsAuthenticated());
    EXPECT_EQ(games().reportCount(), 0);
}

TEST_F(OfflineServicesTest, OfflineTheAnalyticsDependencyCheckFails) {
    Start();
    SetOnline(false);
    std::optional<DependencyStatus> status;
    world.analytics().CheckAndFixDependenciesAsync([&status](DependencyStatus s) { status = s; });
    Seconds(1.0);
    ASSERT_TRUE(status.has_value()) << "the check completes";
    EXPECT_NE(*status, DependencyStatus::Available);
}

}  // namespace
}  // namespace twofold::testing
