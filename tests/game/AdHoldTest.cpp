// On Android the game holds (launcher and row timer) while a full-screen advertisement is up,
// and the pause panel holds it until Resume, whatever a rewarded video reports meanwhile.
#include <ostream>
#include <string>

#include "game/GameSceneFixture.h"
#include "platform/Application.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/ads/TestAdsSdk.h"

namespace twofold::testing {
namespace {

using engine::ads::RewardedOutcome;

class AdHoldTest : public GameSceneFixture {
protected:
    void StartOnAndroid() {
        world().application().SetPlatform(engine::RuntimePlatform::Android);
        StartGame();
    }
    engine::ads::TestAdsSdk& ads() { return dynamic_cast<engine::ads::TestAdsSdk&>(world().ads()); }
    void PressButton(const std::string& name) {
        for (engine::UIButton* b : world().FindObjectsOfType<engine::UIButton>(true)) {
            if (b->gameObject().name() == name) {
                ASSERT_TRUE(b->Press()) << name << " takes no press";
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
    float TimeBar() { return scores().imageTimeBar->fillAmount; }
    // Whether a shot aimed up the middle leaves the launcher.
    bool TakesAShot() {
        ShootSlot(-1, 3);
        return shooter().turn().IsShooting();
    }
};

struct ResultCase {
    RewardedOutcome outcome;
    const char* name;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseDuringAVideo : public AdHoldTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(PauseDuringAVideo, ThePanelHoldsTheGameAfterTheResultUntilResume) {
    StartOnAndroid();
    ads().SetNextRewardedOutcome(GetParam().outcome);
    // The fireball's video is asked for before one has loaded; the player pauses meanwhile.
    gameControl().Fireball();
    Frames(1);
    PressButton("Pause Button");
    ASSERT_TRUE(shooter().turn().IsPaused());
    const float fill = TimeBar();
    // The video plays (or fails) and its result comes while the panel is up.
    Frames(60 * 12);
    ASSERT_FALSE(ads().IsShowingFullScreenAd());
    Frames(60 * 3);
    EXPECT_TRUE(shooter().turn().IsPaused()) << "the panel still holds the launcher";
    EXPECT_FLOAT_EQ(TimeBar(), fill) << "the row timer stood still behind the panel";

    PressButton("Resume");
    Frames(1);
    EXPECT_TRUE(TakesAShot()) << "the launcher takes input again after Resume";
}

INSTANTIATE_TEST_SUITE_P(Results, PauseDuringAVideo,
                         ::testing::Values(ResultCase{RewardedOutcome::Rewarded, "watched"},
                                           ResultCase{RewardedOutcome::Closed, "closed"},
                                           ResultCase{RewardedOutcome::Failed, "failed"}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                             return info.param.name;
                         });

TEST_F(AdHoldTest, AnInterstitialHoldsTheLauncherAndTheRowTimerWhileItIsUp) {
    StartOnAndroid();
    // A game started after the interstitial's 30 seconds shows one.
    Frames(60 * 31);
    gameControl().GameRestart();
    Frames(2);
    ASSERT_TRUE(ads().IsShowingFullScreenAd());
    const float fill = TimeBar();
    Frames(60);
    EXPECT_FLOAT_EQ(TimeBar(), fill) << "the row timer stands while the ad covers the game";
    EXPECT_FALSE(TakesAShot());

    ASSERT_GE(FramesUntil([&] { return !ads().IsShowingFullScreenAd(); }, 60 * 10), 0);
    Frames(2);
    EXPECT_TRUE(TakesAShot()) << "the launcher takes input once the ad is gone";
    EXPECT_LT(TimeBar(), fill);
}

}  // namespace
}  // namespace twofold::testing
