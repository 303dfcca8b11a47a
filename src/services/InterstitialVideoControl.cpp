// The interstitial.
#include "services/InterstitialVideoControl.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "services/ServicesConfig.h"
#include "services/WeakHandler.h"

namespace twofold {

// Runs two routines side by side: one loads an ad, the other counts the seconds until an ad is
// allowed. They lead to two flags, isAdLoaded and isReadyToShow, and ShowInterstitialVideo does
// nothing unless both are set. When an ad closes, Reset clears the flags and starts both routines
// again.
void InterstitialVideoControl::OnStart() {
    StartRoutine(StartLoading());
    StartRoutine(AdShowControl());
}

engine::Routine InterstitialVideoControl::StartLoading() {
    // The loaded handler ends this loop by setting the flag. A failed load needs no handling of
    // its own: the next pass, 5 seconds later, makes a new ad.
    while (!isAdLoaded) {
        LoadInterstitialAd();
        co_await engine::WaitSeconds(RETRY_SECONDS);
    }
}

engine::Routine InterstitialVideoControl::AdShowControl() {
    int count = 0;
    while (true) {
        co_await engine::WaitSeconds(1.0);
        ++count;
        // Tested after each one-second wait: with a duration of 30 the flag is set after the
        // thirtieth, and a duration of 0 still takes one second.
        if (count >= adShowDuration) {
            isReadyToShow = true;
            co_return;
        }
    }
}

void InterstitialVideoControl::LoadInterstitialAd() {
    // The old ad is destroyed before the assignment below drops its object.
    if (interstitial) interstitial->Destroy();
    // A destroyed ad is off the screen and sends no close.
    isAdShowing = false;
    interstitial =
        world().ads().CreateInterstitialAd(ServicesConfig::Current().interstitialAdUnitId);
    engine::ads::InterstitialAd& ad = *interstitial;
    using Self = InterstitialVideoControl;
    ad.OnAdLoaded += WeakHandler(*this, &Self::HandleInterstitialLoaded);
    ad.OnAdFailedToLoad += WeakHandler(*this, &Self::HandleInterstitialFailedToLoad);
    ad.OnAdOpening += WeakHandler(*this, &Self::HandleInterstitialOpened);
    ad.OnAdClosed += WeakHandler(*this, &Self::HandleInterstitialClosed);
    ad.OnAdLeavingApplication += WeakHandler(*this, &Self::HandleInterstitialLeftApplication);
    ad.LoadAd(engine::ads::AdRequest{});
}

void InterstitialVideoControl::ShowInterstitialVideo() {
    if (!isAdLoaded || !isReadyToShow) return;
    // The flag only records that a load event came; the ad itself is asked again before it is
    // shown.
    if (!interstitial || !interstitial->IsLoaded()) {
        engine::Log::Debug("Interstitial video ad is not ready yet");
        return;
    }
    engine::Log::Debug("Reklam gösteriliyor..");
    interstitial->Show();
}

void InterstitialVideoControl::Reset() {
    // Must be cleared before StartLoading runs again, or its loop would end without loading
    // anything.
    isAdLoaded = false;
    isReadyToShow = false;
    // Stops the old loader and counter, so that an earlier count cannot set isReadyToShow too
    // soon.
    StopAllRoutines();
    StartRoutine(StartLoading());
    StartRoutine(AdShowControl());
}

void InterstitialVideoControl::HandleInterstitialLoaded() {
    isAdLoaded = true;
    engine::Log::Debug("HandleInterstitialLoaded event received");
}

void InterstitialVideoControl::HandleInterstitialFailedToLoad(const std::string& message) {
    engine::Log::Debug("HandleInterstitialFailedToLoad event received with message: " + message);
}

void InterstitialVideoControl::HandleInterstitialOpened() {
    isAdShowing = true;
    engine::Log::Debug("HandleInterstitialOpened event received");
}

void InterstitialVideoControl::HandleInterstitialClosed() {
    isAdShowing = false;
    Reset();
    engine::Log::Debug("HandleInterstitialClosed event received");
}

void InterstitialVideoControl::HandleInterstitialLeftApplication() {
    engine::Log::Debug("HandleInterstitialLeftApplication event received");
}

}  // namespace twofold
