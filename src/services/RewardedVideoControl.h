// Keeps a rewarded video loaded (retrying every 5 seconds), shows it when asked (at once, or
// as soon as one loads), and reports its outcome to the AdsControl beside it through two
// flags.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ads/AdsSdk.h"

namespace twofold {

class AdsControl;

class RewardedVideoControl : public engine::ComponentOf<RewardedVideoControl> {
public:
    static constexpr double RETRY_SECONDS = 5.0;

    // The facade beside it, set by the scene.
    engine::Ref<AdsControl> ads;

    // The SDK's shared video object, taken when first updated.
    engine::ads::RewardBasedVideoAd* rewardBasedVideoAd = nullptr;
    bool isAdLoaded = false;
    bool isShowVideoWhenLoad = false;
    // A video is on screen: from its opening to its close (or the player leaving through it).
    bool isVideoShowing = false;

    RewardedVideoControl() = default;
    RewardedVideoControl(const RewardedVideoControl& other)
        : ComponentOf<RewardedVideoControl>(other) {}

    // Throws MissingWire unless the scene handed in the facade.
    void CheckWired() const;
    void LoadRewardBasedAd();
    void ShowRewardBasedAd();

protected:
    void OnStart() override;

private:
    engine::Routine StartLoading();
    void RestartLoading();
    engine::ads::RewardBasedVideoAd& Video();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
};

}  // namespace twofold
