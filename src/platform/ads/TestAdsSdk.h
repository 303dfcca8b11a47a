// The stand-in ads SDK: loads take a set time and can be made to fail; without a network a
// load fails and a loaded ad cannot be shown, as a real SDK's would. Shown ads are visible
// test advertisements drawn over the game (a countdown and a close control), and a banner is
// a strip at the bottom of the screen. Events arrive through timers, never inside the call
// that caused them, as a real SDK's callbacks would.
#pragma once

#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/ads/AdsSdk.h"

namespace engine {
class World;
}

namespace engine::ads {

class TestAdScreen;
class TestRewardBasedVideoAd;

struct TestAdSettings {
    // A load completes this long after it was asked for.
    double loadSeconds = 0.5;
    // Every load fails, as without a fill.
    bool failLoads = false;
    // The video's length; its reward comes at its end.
    double rewardedSeconds = 5.0;
    // How long an interstitial runs before it can be closed.
    double interstitialSeconds = 3.0;
    // Nobody watches: the screens end themselves as the next rewarded outcome says (and an
    // interstitial closes at its end). Otherwise a player closes them.
    bool scripted = false;
};

// How the next rewarded video ends when scripted.
enum class RewardedOutcome { Rewarded, Closed, Failed, Left };

class TestAdsSdk : public AdsSdk {
public:
    explicit TestAdsSdk(World& world, const TestAdSettings& settings = {});
    ~TestAdsSdk() override;

    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override;
    // The strip's height on the current screen, whatever the size asked for.
    int BannerHeightPixels(AdSize size) const override;

    TestAdSettings& settings() { return settings_; }
    // Holds for the next rewarded video shown, then returns to Rewarded.
    void SetNextRewardedOutcome(RewardedOutcome outcome) { nextOutcome_ = outcome; }
    RewardedOutcome nextRewardedOutcome() const { return nextOutcome_; }
    RewardedOutcome TakeRewardedOutcome();

    // A test advertisement covers the screen now.
    bool IsShowingFullScreenAd() const;
    bool IsShowingBanner() const;
    World& world() const { return world_; }

private:
    World& world_;
    TestAdSettings settings_;
    RewardedOutcome nextOutcome_ = RewardedOutcome::Rewarded;
    std::unique_ptr<TestRewardBasedVideoAd> rewarded_;
};

}  // namespace engine::ads
