// The rewarded video.
#include "services/RewardedVideoControl.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "services/AdsControl.h"
#include "services/ServicesConfig.h"
#include "services/WeakHandler.h"

namespace twofold {

// Drives the SDK's single shared video object and reports to the ads facade by setting its flags.
// A loader routine requests a video every 5 seconds until one is loaded. A show request plays it
// at once, or marks it to be played by the loaded handler. Reward, close and leaving the app each
// restart the loading, and the facade's own routine turns the flags into a result.
engine::ads::RewardBasedVideoAd& RewardedVideoControl::Video() {
    // Before OnStart has stored the pointer, the object is fetched from the SDK directly.
    return rewardBasedVideoAd != nullptr ? *rewardBasedVideoAd : world().ads().RewardBasedVideo();
}

void RewardedVideoControl::CheckWired() const {
    RequireWired("RewardedVideoControl", {{"ads", ads}});
}

void RewardedVideoControl::OnStart() {
    rewardBasedVideoAd = &world().ads().RewardBasedVideo();
    // The SDK's object outlives this component: the handlers hold it weakly.
    using Self = RewardedVideoControl;
    engine::ads::RewardBasedVideoAd& video = *rewardBasedVideoAd;
    video.OnAdLoaded += WeakHandler(*this, &Self::HandleRewardBasedVideoLoaded);
    video.OnAdFailedToLoad += WeakHandler(*this, &Self::HandleRewardBasedVideoFailedToLoad);
    video.OnAdOpening += WeakHandler(*this, &Self::HandleRewardBasedVideoOpened);
    video.OnAdStarted += WeakHandler(*this, &Self::HandleRewardBasedVideoStarted);
    // The event carries a Reward that is not used; the lambda below drops it to fit the handler,
    // which takes no argument.
    const auto rewarded = WeakHandler(*this, &Self::HandleRewardBasedVideoRewarded);
    video.OnAdRewarded += [rewarded](const engine::ads::Reward&) { rewarded(); };
    video.OnAdClosed += WeakHandler(*this, &Self::HandleRewardBasedVideoClosed);
    video.OnAdLeavingApplication +=
        WeakHandler(*this, &Self::HandleRewardBasedVideoLeftApplication);
    StartRoutine(StartLoading());
}

engine::Routine RewardedVideoControl::StartLoading() {
    while (!isAdLoaded) {
        LoadRewardBasedAd();
        co_await engine::WaitSeconds(RETRY_SECONDS);
    }
}

void RewardedVideoControl::LoadRewardBasedAd() {
    Video().LoadAd(engine::ads::AdRequest{}, ServicesConfig::Current().rewardedAdUnitId);
}

void RewardedVideoControl::ShowRewardBasedAd() {
    if (isAdLoaded) {
        Video().Show();
        return;
    }
    // The periodic loader is stopped so that its retries do not overlap with the load requested
    // here.
    StopAllRoutines();
    isShowVideoWhenLoad = true;
    LoadRewardBasedAd();
}

void RewardedVideoControl::RestartLoading() {
    // Cleared before StartLoading runs, since its loop is skipped while the flag is true.
    isAdLoaded = false;
    isShowVideoWhenLoad = false;
    StopAllRoutines();
    StartRoutine(StartLoading());
}

void RewardedVideoControl::HandleRewardBasedVideoLoaded() {
    engine::Log::Debug("Test 1");
    isAdLoaded = true;
    if (isShowVideoWhenLoad) {
        // One request shows one video: with the flag cleared, the next background load is kept and
        // not played.
        isShowVideoWhenLoad = false;
        Video().Show();
    }
}

void RewardedVideoControl::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Log::Debug("Rewarded video failed to load: " + message);
    // The next video's load, started at the reward, may fail while the watched video is
    // still on screen: that failure is not the shown video's, whose close decides.
    if (isVideoShowing) return;
    // With no video on screen, a failed load ends the waiting request without a reward. If none is
    // waiting, the next ShowRewarded clears the flags anyway.
    ads->RewardFail();
}

void RewardedVideoControl::HandleRewardBasedVideoOpened() {
    isVideoShowing = true;
    engine::Log::Debug("Reward Video Opened");
}

void RewardedVideoControl::HandleRewardBasedVideoStarted() {
    engine::Log::Debug("Reward Video Started");
}

void RewardedVideoControl::HandleRewardBasedVideoRewarded() {
    // Only the reward is noted here. The facade keeps waiting for the close, so the handler does
    // not run while the video is still up.
    ads->IsRewarded = true;
    RestartLoading();
}

void RewardedVideoControl::HandleRewardBasedVideoClosed() {
    isVideoShowing = false;
    // IsRewarded is left as it stands: a reward before this close gives the handler true, a close
    // without one gives false.
    ads->IsRewardedVideoClosed = true;
    RestartLoading();
}

void RewardedVideoControl::HandleRewardBasedVideoLeftApplication() {
    isVideoShowing = false;
    // Leaving through the video counts as an end without reward, so the handler gets false.
    ads->RewardFail();
    RestartLoading();
}

}  // namespace twofold
