// The advertising facade.
#include "services/AdsControl.h"

#include <utility>

#include "platform/World.h"
#include "services/BannerControl.h"
#include "services/InterstitialVideoControl.h"
#include "services/RewardedVideoControl.h"
#include "services/ServiceInstance.h"

namespace twofold {

void AdsControl::OnCreate() {
    ClaimInstance(instance, *this);
}

void AdsControl::ShowBanner() {
    if (banner) banner->LoadBanner();
}

void AdsControl::RemoveBanner() {
    if (banner) banner->RemoveBanner();
}

void AdsControl::ShowInterstitial() {
    if (interstitial) interstitial->ShowInterstitialVideo();
}

void AdsControl::ShowRewarded(DelegeteRewardedResult handler) {
    delegeteRewardedResult = std::move(handler);
    IsRewardedVideoClosed = false;
    IsRewarded = false;
    if (corRewardedControl) StopRoutine(corRewardedControl);
    corRewardedControl = StartRoutine(RewardedControl());
    RewardedVideoControl* video = GetComponent<RewardedVideoControl>();
    if (video != nullptr) {
        video->ShowRewardBasedAd();
    } else {
        // No video control beside this one: no video can come, so the request fails.
        RewardFail();
    }
}

void AdsControl::RewardFail() {
    IsRewardedVideoClosed = true;
    IsRewarded = false;
}

bool AdsControl::IsFullScreenAdUp() const {
    if (corRewardedControl && world().IsRoutineRunning(corRewardedControl)) return true;
    return interstitial && interstitial->IsShowing();
}

engine::Routine AdsControl::RewardedControl() {
    while (!IsRewardedVideoClosed)
        co_await engine::NextFrame();
    corRewardedControl = {};
    // The handler may ask for the next video at once: it is called last, with its own copy.
    DelegeteRewardedResult handler = std::exchange(delegeteRewardedResult, nullptr);
    if (IsRewarded) {
        if (interstitial) interstitial->Reset();
        if (handler) handler(true);
    } else {
        if (handler) handler(false);
    }
}

}  // namespace twofold
