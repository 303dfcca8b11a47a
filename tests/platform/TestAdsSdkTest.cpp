// The stand-in ads SDK as a player meets it: a video closed early earns nothing, one watched
// to the end earns its reward before it closes, the advertiser link leaves the app, and an
// interstitial's close control waits for its countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/World.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TestAdsSdk.h"

namespace engine::ads {
namespace {

class TestAdsSdkTest : public ::testing::Test {
protected:
    // Each handler adds a word to one list, so comparing the list checks the order of the events
    // and that none came twice.
    TestAdsSdkTest() {
        RewardBasedVideoAd& video = sdk.RewardBasedVideo();
        video.OnAdLoaded += [this] { events.push_back("loaded"); };
        video.OnAdFailedToLoad += [this](const std::string&) { events.push_back("failed"); };
        video.OnAdOpening += [this] { events.push_back("opening"); };
        video.OnAdStarted += [this] { events.push_back("started"); };
        video.OnAdRewarded += [this](const Reward&) { events.push_back("rewarded"); };
        video.OnAdClosed += [this] { events.push_back("closed"); };
        video.OnAdLeavingApplication += [this] { events.push_back("left"); };
    }
    // Runs whole frames of a sixtieth of a second, rounded to the nearest: 0.1 gives 6 frames and
    // 1.0 gives 60. No real time passes.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) {
            world.input().BeginFrame();
            world.Step(1.0 / 60.0);
        }
    }
    // Looked up afresh on each call, since a closed screen is gone from the world after later
    // steps; null when there is none.
    TestAdScreen* Screen() { return world.FindObjectOfType<TestAdScreen>(); }
    // The load is answered only as frames run, so the wait must come before Show. The function
    // returns void because ASSERT_NE returns from the function it stands in.
    void LoadAndShow() {
        sdk.RewardBasedVideo().LoadAd(AdRequest{}, "unit");
        Seconds(1.0);
        sdk.RewardBasedVideo().Show();
        Seconds(0.1);
        ASSERT_NE(Screen(), nullptr);
    }

    // Declared before sdk, which is constructed from it; members are destroyed in reverse, so the
    // world also outlasts the sdk.
    World world;
    TestAdsSdk sdk{world};
    std::vector<std::string> events;
};

TEST_F(TestAdsSdkTest, AVideoClosedEarlyEarnsNothing) {
    LoadAndShow();
    Seconds(2.0);
    Screen()->PressClose();
    Seconds(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(TestAdsSdkTest, AVideoWatchedToTheEndEarnsItsRewardAndWaitsForTheClose) {
    LoadAndShow();
    // One second past the end, the reward has been given but the screen must still be up until the
    // close is pressed.
    Seconds(sdk.settings().rewardedSeconds + 1.0);
    ASSERT_NE(Screen(), nullptr) << "the player closes it";
    Screen()->PressClose();
    Seconds(0.1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_FALSE(sdk.RewardBasedVideo().IsLoaded()) << "a shown video is used up";
}

TEST_F(TestAdsSdkTest, TheAdvertiserLinkLeavesTheApp) {
    LoadAndShow();
    Screen()->PressVisit();
    Seconds(0.1);
    // Following the link also closes the video, after the leaving event and without a reward.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "left", "closed"}));
}

TEST_F(TestAdsSdkTest, ShowingWithoutALoadedVideoReportsAFailedLoad) {
    sdk.RewardBasedVideo().Show();
    Seconds(0.1);
    // Nothing was loaded, so the failure comes through the failed-load event and no opening or
    // closing is reported.
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(TestAdsSdkTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    std::unique_ptr<InterstitialAd> ad = sdk.CreateInterstitialAd("unit");
    int closed = 0;
    ad->OnAdClosed += [&closed] { ++closed; };
    ad->LoadAd(AdRequest{});
    Seconds(1.0);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Seconds(1.0);
    // About a second into the countdown this press must do nothing, and the screen has to remain
    // for the second one.
    Screen()->PressClose();
    Seconds(0.1);
    EXPECT_EQ(closed, 0);
    EXPECT_NE(Screen(), nullptr);
    // Added to the 1.1 seconds already run since Show, this is certain to pass the countdown.
    Seconds(sdk.settings().interstitialSeconds);
    Screen()->PressClose();
    Seconds(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Screen(), nullptr);
    ad.reset();  // a screen never outlives its ad object
    Seconds(0.1);
}

TEST_F(TestAdsSdkTest, AScreenGoesWithItsAdObject) {
    std::unique_ptr<BannerView> banner =
        sdk.CreateBannerView("unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    Seconds(1.0);
    // A banner appears once it is loaded, with no call to show it.
    ASSERT_TRUE(sdk.IsShowingBanner());
    banner.reset();
    Seconds(0.1);
    EXPECT_FALSE(sdk.IsShowingBanner());
}

}  // namespace
}  // namespace engine::ads
