// The advertising facade.
#include "services/AdsControl.h"

#include <utility>

#include "platform/World.h"
#include "rules/RequireWired.h"
#include "services/BannerControl.h"
#include "services/InterstitialVideoControl.h"
#include "services/RewardedVideoControl.h"

namespace twofold {

// Passes banner and interstitial calls straight to their controls, and turns the event-driven
// outcome of a rewarded video into one handler call. ShowRewarded stores the handler and starts a
// routine that polls the two flags once a frame; the rewarded video control sets those flags as
// its events arrive.
void AdsControl::CheckWired() const {
    RequireWired(
        "AdsControl",
        {{"banner", banner}, {"interstitial", interstitial}, {"rewardedVideo", rewardedVideo}});
}

void AdsControl::ShowBanner() {
    banner->LoadBanner();
}

void AdsControl::RemoveBanner() {
    banner->RemoveBanner();
}

void AdsControl::ShowInterstitial() {
    interstitial->ShowInterstitialVideo();
}

void AdsControl::ShowRewarded(DelegeteRewardedResult handler) {
    delegeteRewardedResult = std::move(handler);
    // Both flags are cleared before the new wait starts; a close left over from the previous video
    // would end it at once.
    IsRewardedVideoClosed = false;
    IsRewarded = false;
    // Stopping the older wait means that a replaced request never gets a result.
    if (corRewardedControl) StopRoutine(corRewardedControl);
    corRewardedControl = StartRoutine(RewardedControl());
    rewardedVideo->ShowRewardBasedAd();
}

void AdsControl::RewardFail() {
    IsRewardedVideoClosed = true;
    IsRewarded = false;
}

bool AdsControl::IsFullScreenAdUp() const {
    if (corRewardedControl && world().IsRoutineRunning(corRewardedControl)) return true;
    return interstitial->IsShowing();
}

engine::Routine AdsControl::RewardedControl() {
    while (!IsRewardedVideoClosed)
        co_await engine::NextFrame();
    // Cleared before the handler runs, so that a handler calling ShowRewarded does not stop the
    // routine it is being called from.
    corRewardedControl = {};
    // The handler may ask for the next video at once: it is called last, with its own copy.
    DelegeteRewardedResult handler = std::exchange(delegeteRewardedResult, nullptr);
    if (IsRewarded) {
        // A granted reward also restarts the interstitial's timer, so none follows directly after
        // the video.
        interstitial->Reset();
        if (handler) handler(true);
    } else {
        if (handler) handler(false);
    }
}

}  // namespace twofold
