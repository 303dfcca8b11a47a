// The facade the game calls for advertisements: the banner, the interstitial, and rewarded
// videos whose outcome reaches one result handler, exactly once per request that no newer
// request replaces, from a frame routine of this component.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class BannerControl;
class InterstitialVideoControl;
class RewardedVideoControl;

// The result handler of a rewarded video: true when the video granted its reward and closed.
using DelegeteRewardedResult = std::function<void(bool)>;

class AdsControl : public engine::ComponentOf<AdsControl> {
public:
    // The live banner, interstitial and rewarded video, set by the scene.
    engine::Ref<BannerControl> banner;
    engine::Ref<InterstitialVideoControl> interstitial;
    engine::Ref<RewardedVideoControl> rewardedVideo;

    DelegeteRewardedResult delegeteRewardedResult;
    engine::RoutineHandle corRewardedControl;
    bool IsRewardedVideoClosed = false;
    bool IsRewarded = false;

    AdsControl() = default;
    AdsControl(const AdsControl& other) : ComponentOf<AdsControl>(other) {}

    // Throws MissingWire unless the scene handed in the three ad controls.
    void CheckWired() const;
    void ShowBanner();
    void RemoveBanner();
    void ShowInterstitial();
    void ShowRewarded(DelegeteRewardedResult handler);
    // A rewarded video whose outcome goes to target.RewardedVideoResult(bool) (the game
    // control or the menu control), as long as target lives.
    template <class T>
    void ShowRewarded(T& target) {
        engine::Ref<T> ref = &target;
        ShowRewarded([ref](bool result) {
            if (ref) ref->RewardedVideoResult(result);
        });
    }
    // The current video closed without its reward.
    void RewardFail();
    // A full-screen advertisement covers the game: an interstitial is up, or a rewarded video
    // has been asked for and its result is not yet delivered. The game holds meanwhile.
    bool IsFullScreenAdUp() const;

private:
    engine::Routine RewardedControl();
};

}  // namespace twofold
