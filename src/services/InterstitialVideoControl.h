// Keeps an interstitial loaded (retrying every 5 seconds) and allows it only once
// adShowDuration seconds have passed since the control started, since the last interstitial
// closed, or since the last rewarded video granted its reward.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ads/AdsSdk.h"

namespace twofold {

class InterstitialVideoControl : public engine::ComponentOf<InterstitialVideoControl> {
public:
    static constexpr double RETRY_SECONDS = 5.0;

    std::unique_ptr<engine::ads::InterstitialAd> interstitial;
    int adShowDuration = 30;
    bool isAdLoaded = false;
    bool isReadyToShow = false;
    // The interstitial is on screen: from its opening to its close.
    bool isAdShowing = false;

    InterstitialVideoControl() = default;
    InterstitialVideoControl(const InterstitialVideoControl& other)
        : ComponentOf<InterstitialVideoControl>(other), adShowDuration(other.adShowDuration) {}

    void LoadInterstitialAd();
    void ShowInterstitialVideo();
    // Restarts the loading and the timer.
    void Reset();
    bool IsShowing() const { return isAdShowing; }

protected:
    void OnStart() override;

private:
    engine::Routine StartLoading();
    engine::Routine AdShowControl();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
};

}  // namespace twofold
