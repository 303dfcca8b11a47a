// Rewarded videos give exactly one result per request that no newer request replaces; the
// interstitial keeps its 30-second rule; the banner is one strip at a time.
#include <gtest/gtest.h>

#include "app/LiveComponent.h"
#include "platform/ads/TestAdScreen.h"
#include "services/BannerControl.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

using engine::ads::RewardedOutcome;

class AdsControlTest : public ServicesWorld {};

struct OutcomeCase {
    RewardedOutcome outcome;
    bool result;
    const char* what;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutcomeCase; failure messages then show the case's label instead of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

class RewardedOutcomeTest : public ServicesWorld,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedOutcomeTest, GivesOneResult) {
    const OutcomeCase c = GetParam();
    Start();
    Seconds(1.0);  // a video has loaded in the background
    ads().SetNextRewardedOutcome(c.outcome);
    std::vector<bool> results;
    RequestVideo(results);
    Frames(1);
    EXPECT_EQ(ads().IsShowingFullScreenAd(), c.outcome != RewardedOutcome::Failed);
    Seconds(10.0);
    EXPECT_EQ(results, std::vector<bool>{c.result});
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
    Seconds(10.0);
    EXPECT_EQ(results.size(), 1u) << "no second result";
    EXPECT_EQ(ads().nextRewardedOutcome(), RewardedOutcome::Rewarded)
        << "a scripted outcome holds for one video";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcomeTest,
    ::testing::Values(OutcomeCase{RewardedOutcome::Rewarded, true, "watched"},
                      OutcomeCase{RewardedOutcome::Closed, false, "closedEarly"},
                      OutcomeCase{RewardedOutcome::Left, false, "leftAfterTheReward"},
                      OutcomeCase{RewardedOutcome::Failed, false, "failedToLoad"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.what; });

TEST_F(AdsControlTest, AFailedVideoLeavesTheNextOneWorking) {
    Start();
    Seconds(1.0);
    ads().SetNextRewardedOutcome(RewardedOutcome::Failed);
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(1.0);
    // The second before this lets the first result arrive, since a request made while it was
    // pending would replace it. The failure was scripted for one video, so this one is rewarded.
    RequestVideo(results);
    Seconds(8.0);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdsControlTest, AVideoAskedForBeforeOneLoadedShowsWhenItLoads) {
    Start();
    std::vector<bool> results;
    RequestVideo(results);  // nothing has loaded yet
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
    Seconds(0.6);
    EXPECT_TRUE(ads().IsShowingFullScreenAd()) << "shown as it loads, without a second request";
    EXPECT_TRUE(results.empty());
    Seconds(6.0);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsControlTest, AFailedLoadReportsFalseOnTheNextFrame) {
    ads().settings().failLoads = true;
    Start();
    std::vector<bool> results;
    RequestVideo(results);
    // The load fails after its load time; the result follows one frame later.
    const int loadFrames = static_cast<int>(ads().settings().loadSeconds * 60.0 + 0.5);
    Frames(loadFrames);
    EXPECT_TRUE(results.empty());
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    Seconds(12.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsControlTest, TheNextVideosFailedLoadDoesNotTakeAWatchedVideosReward) {
    ads().settings().scripted = false;  // a player closes the video, a while after its end
    Start();
    Seconds(1.0);
    std::vector<bool> results;
    RequestVideo(results);
    ads().settings().failLoads = true;  // the load started at the reward finds no fill
    Seconds(ads().settings().rewardedSeconds + 2.0);
    // The reward is already earned here, but the result is held until the close, so a load that
    // fails in between must not be taken for this video's outcome.
    ASSERT_TRUE(results.empty());
    world.FindObjectOfType<engine::ads::TestAdScreen>()->PressClose();
    Frames(3);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsControlTest, ANewerRequestReplacesTheOlderOne) {
    Start();
    Seconds(1.0);
    std::vector<bool> first;
    std::vector<bool> second;
    RequestVideo(first);
    Seconds(2.0);
    RequestVideo(second);  // while the first video plays
    Seconds(10.0);
    EXPECT_TRUE(first.empty()) << "the replaced request gets no result";
    EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsControlTest, AHandlerMayAskForTheNextVideo) {
    Start();
    Seconds(1.0);
    std::vector<bool> results;
    Live<AdsControl>(world).ShowRewarded([&](bool r) {
        results.push_back(r);
        // The size check holds for the first result alone. The nested request records through
        // RequestVideo's plain handler, which asks for nothing more, so the chain ends after two
        // videos.
        if (results.size() == 1) RequestVideo(results);
    });
    Seconds(20.0);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(AdsControlTest, TheServicesSurviveSceneLoadsOnce) {
    Start();
    AdsControl* ads = &Live<AdsControl>(world);
    // Scene 1 is built by the same function as scene 0, which calls AddServices again, so a second
    // set of services would show in the counts below.
    world.LoadScene(1);
    Frames(3);
    EXPECT_EQ(&Live<AdsControl>(world), ads);
    EXPECT_EQ(world.FindObjectsOfType<AdsControl>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<RewardedVideoControl>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<InterstitialVideoControl>().size(), 1u);
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(8.0);
    EXPECT_EQ(results, std::vector<bool>{true}) << "one subscription, one result";
}

class InterstitialTest : public ServicesWorld {
protected:
    // A game start asks for the interstitial; whether one covers the screen after it.
    bool GameStartShowsOne() {
        // When an ad shows, it is still open on return, so a test that goes on has to let it run
        // to its end first.
        Live<AdsControl>(world).ShowInterstitial();
        Frames(1);
        return ads().IsShowingFullScreenAd();
    }
};

TEST_F(InterstitialTest, NotWithinThirtySecondsOfTheStart) {
    Start();
    Seconds(10.0);
    ASSERT_TRUE(Live<InterstitialVideoControl>(world).isAdLoaded);
    EXPECT_FALSE(GameStartShowsOne());
    Seconds(19.0);
    EXPECT_FALSE(GameStartShowsOne());
    // Counting the frames stepped, the three requests fall at about 10, 29 and 30.5 s. The third
    // passes only if the two refused ones did not restart the timer.
    Seconds(1.5);
    EXPECT_TRUE(GameStartShowsOne());
}

TEST_F(InterstitialTest, ClosesAtItsEndAndWaitsThirtySecondsAgain) {
    Start();
    Seconds(31.0);
    ASSERT_TRUE(GameStartShowsOne());
    Seconds(ads().settings().interstitialSeconds + 0.2);
    EXPECT_FALSE(ads().IsShowingFullScreenAd());
    Seconds(20.0);
    // More than 51 s have passed since the start, so only a restarted timer can refuse here. The
    // request 11 s later comes about 31 s after the close.
    EXPECT_FALSE(GameStartShowsOne()) << "the timer restarted at the close";
    Seconds(11.0);
    EXPECT_TRUE(GameStartShowsOne());
}

TEST_F(InterstitialTest, NotWithinThirtySecondsOfAReward) {
    Start();
    Seconds(25.0);
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(6.0);  // the reward is granted at 30 s or so
    ASSERT_EQ(results, std::vector<bool>{true});
    // At 31 s the wait from the start is over, so this refusal comes from the reward at about 30
    // s. The next requests fall at 56 s, some 26 s after the reward, and at 62 s, some 32 s after
    // it.
    EXPECT_FALSE(GameStartShowsOne());
    Seconds(25.0);
    EXPECT_FALSE(GameStartShowsOne());
    Seconds(6.0);
    EXPECT_TRUE(GameStartShowsOne());
}

TEST_F(InterstitialTest, AVideoWithoutItsRewardLeavesTheTimerAlone) {
    Start();
    Seconds(25.0);
    ads().SetNextRewardedOutcome(RewardedOutcome::Closed);
    std::vector<bool> results;
    RequestVideo(results);
    Seconds(6.0);
    ASSERT_EQ(results, std::vector<bool>{false});
    // This is the same 31 s at which the test above is refused; the one difference is that no
    // reward was granted, so the wait still counts from the start.
    EXPECT_TRUE(GameStartShowsOne());
}

TEST_F(InterstitialTest, FailedLoadsAreRetriedEveryFiveSeconds) {
    ads().settings().failLoads = true;
    Start();
    Seconds(31.0);
    EXPECT_FALSE(GameStartShowsOne()) << "nothing has loaded";
    ads().settings().failLoads = false;
    // Longer than one retry gap, so a retry falls within it wherever the five-second loop stands,
    // with half a second over for the load.
    Seconds(5.5);
    EXPECT_TRUE(Live<InterstitialVideoControl>(world).isAdLoaded);
    EXPECT_TRUE(GameStartShowsOne());
}

TEST_F(AdsControlTest, TheBannerIsOneStripAtATime) {
    Start();
    Live<AdsControl>(world).ShowBanner();
    Seconds(1.0);
    EXPECT_TRUE(ads().IsShowingBanner());
    Live<AdsControl>(world).ShowBanner();  // a game restarted without the menu
    Seconds(1.0);
    EXPECT_EQ(world.FindObjectsOfType<engine::ads::TestAdScreen>().size(), 1u);
    Live<AdsControl>(world).RemoveBanner();
    Frames(1);
    EXPECT_FALSE(ads().IsShowingBanner());
    Live<AdsControl>(world).RemoveBanner();  // nothing left to remove
    Frames(1);
    EXPECT_FALSE(Live<BannerControl>(world).bannerView);
}

}  // namespace
}  // namespace twofold::testing
