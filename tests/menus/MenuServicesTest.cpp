// The menu's calls into the services: sign-in at the hand-over, the rewarded video on the
// Android path, the rating event and store page, the leaderboard.
#include "app/LiveComponent.h"
#include "app/ServiceDump.h"
#include "menus/MenuFixture.h"
#include "platform/ads/TestAdsSdk.h"
#include "platform/games/LocalGameServices.h"
#include "services/AppURL.h"
#include "services/GameServicesManager.h"
#include "services/ServicesConfig.h"

namespace twofold::testing {
namespace {

using MenuServices = MenuFixture;

// Follows the menu's buttons into the services behind them and checks what arrives there: sign-in,
// analytics events, the opened address, leaderboard scores and rewarded videos. The casts to the
// test ads and local game services are on references, so a different implementation throws instead
// of giving null. Tests for the Android path set the platform before the menu starts.
// TakeAnalyticsSent is called once before a press to clear the start's events, and again
// afterwards to read those of the press.
engine::ads::TestAdsSdk& Ads(HeadlessApp& app) {
    return dynamic_cast<engine::ads::TestAdsSdk&>(app.world().ads());
}

TEST_F(MenuServices, TheSplashStartsTheSignInAsItHandsOver) {
    app.Start("splash");
    ASSERT_NE(app.world().FindObjectOfType<GameServicesManager>(), nullptr);
    // Sign-in must still be pending on the splash, or the check after the hand-over would pass
    // without the key press having done anything.
    EXPECT_FALSE(Live<GameServicesManager>(app.world()).initialize);
    Tap("any-key");
    Wait(1.0);
    EXPECT_TRUE(Live<GameServicesManager>(app.world()).initialize);
}

TEST_F(MenuServices, RateSendsItsEventAndOpensTheStorePage) {
    application().SetPlatform(engine::RuntimePlatform::Android);
    StartMenu();
    TakeAnalyticsSent(app.world());
    Tap("menu-rate");
    EXPECT_EQ(TakeAnalyticsSent(app.world()), std::vector<std::string>{"RATE_MENU"});
    EXPECT_EQ(application().lastOpenedURL(), AppURL::ANDROID);
    EXPECT_FALSE(AppURL::ANDROID.empty());
}

TEST_F(MenuServices, TheLeaderboardOpensWithTheStoredHighScore) {
    PlayedBefore(PlayerData{0, 7300, 0});
    StartMenu();
    auto& games = dynamic_cast<engine::games::LocalGameServices&>(app.world().gameServices());
    ASSERT_FALSE(games.IsShowingLeaderboard());
    Tap("leaderboard");
    EXPECT_TRUE(games.IsShowingLeaderboard());
    const auto top = games.Top(ServicesConfig::Current().leaderboardId);
    // An empty board has no front entry to read, so the test must stop here in that case.
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front().score, 7300);
}

TEST(MenuRewardedVideo, OnAndroidTheBubblesComeOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        engine::ads::RewardedOutcome outcome;
        int bubbles;
        bool event;
    };
    using engine::ads::RewardedOutcome;
    // Each case starts at 1 bubble from the day's gift. A rewarded video adds 2 and gives 3, while
    // one that was closed, failed or left keeps 1 and sends no REWARD_MENU event.
    for (const Case c :
         {Case{RewardedOutcome::Rewarded, 3, true}, Case{RewardedOutcome::Closed, 1, false},
          Case{RewardedOutcome::Failed, 1, false}, Case{RewardedOutcome::Left, 1, false}}) {
        MenuApp m;
        m.application().SetPlatform(engine::RuntimePlatform::Android);
        m.StartMenu();
        ASSERT_EQ(m.Stored().BONUS_BUBBLE, 1) << "the daily gift";
        TakeAnalyticsSent(m.app.world());
        // The outcome is chosen before the tap, because the tap is what starts the video.
        Ads(m.app).SetNextRewardedOutcome(c.outcome);
        m.Tap("daily-video");
        EXPECT_EQ(m.Stored().BONUS_BUBBLE, 1) << "nothing before the video ends";
        // Twelve seconds, or 720 frames, take the video past its end, so the reward and the closed
        // ad can be checked together.
        m.Wait(12.0);
        EXPECT_EQ(m.Stored().BONUS_BUBBLE, c.bubbles);
        EXPECT_EQ(m.Menu().textBonusBubbleCount->text, std::to_string(c.bubbles));
        const auto events = TakeAnalyticsSent(m.app.world());
        // The size is tested first, so an empty list is never indexed; it simply counts as no
        // event.
        EXPECT_EQ(events.size() == 1 && events[0] == "REWARD_MENU", c.event);
        EXPECT_FALSE(Ads(m.app).IsShowingFullScreenAd());
    }
}

TEST(MenuRewardedVideo, TheShowingVideoCoversTheMenu) {
    MenuApp m;
    m.application().SetPlatform(engine::RuntimePlatform::Android);
    m.StartMenu();
    m.Tap("daily-video");
    // Long enough for the video to be on screen, yet short of its end, so the next taps fall on a
    // covered menu.
    m.Wait(1.5);
    ASSERT_TRUE(Ads(m.app).IsShowingFullScreenAd());
    m.Tap("daily-video");
    m.Tap("play");
    m.app.RunFrames(1);
    EXPECT_EQ(m.app.world().activeSceneIndex(), SceneIndex::MENU);
    m.Wait(12.0);
    // The gift's 1 and a single reward of 2 make 3; a second video started by the covered button
    // would have made 5.
    EXPECT_EQ(m.Stored().BONUS_BUBBLE, 3) << "one video, one reward";
}

}  // namespace
}  // namespace twofold::testing
