// The banner at the bottom of the game screen.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ads/AdsSdk.h"

namespace twofold {

class BannerControl : public engine::ComponentOf<BannerControl> {
public:
    // The banner last requested.
    std::unique_ptr<engine::ads::BannerView> bannerView;

    BannerControl() = default;
    BannerControl(const BannerControl& other) : ComponentOf<BannerControl>(other) {}

    // The height in pixels the game's banner takes along the bottom of the current screen.
    static int HeightPixels(engine::World& world);

    void LoadBanner() { RequestBanner(); }
    void RequestBanner();
    void RemoveBanner();

private:
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
};

}  // namespace twofold
