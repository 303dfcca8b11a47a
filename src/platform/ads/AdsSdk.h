// What the game asks of an ads SDK: banner views, interstitials and the one shared rewarded
// video, each with load, show and events. Events arrive on the frame thread (a binding posts
// a real SDK's callbacks there), never inside the call that caused them, and may arrive late:
// after the ad object, or whatever subscribed to it, is gone, so a handler holds its owner
// weakly. The stand-in (TestAdsSdk) implements it; a real SDK's binding would implement the
// same classes.
#pragma once

#include <memory>
#include <string>

#include "platform/SdkEvent.h"

namespace engine::ads {

// A request for an ad; the game sends default requests (no targeting).
struct AdRequest {};

enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

// The reward a rewarded video grants.
struct Reward {
    std::string type;
    double amount = 0.0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the view for good; it raises no events afterwards.
    virtual void Destroy() = 0;

    SdkEvent<> OnAdLoaded;
    SdkEvent<const std::string&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    SdkEvent<> OnAdLoaded;
    SdkEvent<const std::string&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;
};

// The SDK's single shared rewarded-video object.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; without one it reports a failed load.
    virtual void Show() = 0;

    SdkEvent<> OnAdLoaded;
    SdkEvent<const std::string&> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdStarted;
    SdkEvent<const Reward&> OnAdRewarded;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
    // The height in pixels that a banner of this size takes on the current screen, so a
    // layout can leave it free before the banner has loaded.
    virtual int BannerHeightPixels(AdSize size) const = 0;
};

}  // namespace engine::ads
