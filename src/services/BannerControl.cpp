// The banner.
#include "services/BannerControl.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "services/ServicesConfig.h"
#include "services/WeakHandler.h"

namespace twofold {

// Owns at most one banner view at a time. A request removes the old view, creates a new one at the
// bottom of the screen, attaches the event handlers and starts the load; the handlers only write
// to the log. The height can be asked for without any banner, since it depends on the world and
// the ad size alone.
int BannerControl::HeightPixels(engine::World& world) {
    // The size RequestBanner asks for.
    return world.ads().BannerHeightPixels(engine::ads::AdSize::SmartBanner);
}

void BannerControl::RequestBanner() {
    // A game scene may start again without the menu in between: the old banner goes first.
    RemoveBanner();
    bannerView = world().ads().CreateBannerView(ServicesConfig::Current().bannerAdUnitId,
                                                engine::ads::AdSize::SmartBanner,
                                                engine::ads::AdPosition::Bottom);
    engine::ads::BannerView& view = *bannerView;
    // The handlers are attached before LoadAd, so that no event of this load is missed.
    view.OnAdLoaded += WeakHandler(*this, &BannerControl::HandleAdLoaded);
    view.OnAdFailedToLoad += WeakHandler(*this, &BannerControl::HandleAdFailedToLoad);
    view.OnAdOpening += WeakHandler(*this, &BannerControl::HandleAdOpened);
    view.OnAdClosed += WeakHandler(*this, &BannerControl::HandleAdClosed);
    view.OnAdLeavingApplication += WeakHandler(*this, &BannerControl::HandleAdLeftApplication);
    view.LoadAd(engine::ads::AdRequest{});
}

void BannerControl::RemoveBanner() {
    // With no view there is nothing to do, so repeated calls are harmless and the first
    // RequestBanner can call this too.
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
    // Released last, because Hide and Destroy still need the object; the null pointer then marks
    // that no banner exists.
    bannerView.reset();
}

void BannerControl::HandleAdLoaded() {
    engine::Log::Debug("HandleAdLoaded event received");
}

void BannerControl::HandleAdFailedToLoad(const std::string& message) {
    engine::Log::Debug("HandleFailedToReceiveAd event received with message: " + message);
}

void BannerControl::HandleAdOpened() {
    engine::Log::Debug("HandleAdOpened event received");
}

void BannerControl::HandleAdClosed() {
    engine::Log::Debug("HandleAdClosed event received");
}

void BannerControl::HandleAdLeftApplication() {
    engine::Log::Debug("HandleAdLeavingApplication event received");
}

}  // namespace twofold
