// A real ads SDK may call back after the component that asked is gone (its events are posted
// to the frame thread and arrive late): the banner's, the interstitial's and the rewarded
// video's handlers then do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LiveComponent.h"
#include "platform/Log.h"
#include "platform/ads/AdsSdk.h"
#include "services/BannerControl.h"
#include "services/ServicesWorld.h"

namespace twofold::testing {
namespace {

namespace ads = engine::ads;

// An SDK whose ads never load by themselves and whose events outlive the ad objects: what a
// destroyed ad had subscribed is kept, for the test to raise as late callbacks.
class LateSdk : public ads::AdsSdk {
public:
    std::vector<std::function<void()>> late;

    template <class Ad>
    void KeepEvents(const Ad& ad) {
        late.push_back([e = ad.OnAdLoaded] { e.Raise(); });
        late.push_back([e = ad.OnAdFailedToLoad] { e.Raise("late failure"); });
        late.push_back([e = ad.OnAdOpening] { e.Raise(); });
        late.push_back([e = ad.OnAdClosed] { e.Raise(); });
        late.push_back([e = ad.OnAdLeavingApplication] { e.Raise(); });
    }

    std::unique_ptr<ads::BannerView> CreateBannerView(const std::string&, ads::AdSize,
                                                      ads::AdPosition) override {
        return std::make_unique<Banner>(*this);
    }
    std::unique_ptr<ads::InterstitialAd> CreateInterstitialAd(const std::string&) override {
        return std::make_unique<Interstitial>(*this);
    }
    ads::RewardBasedVideoAd& RewardBasedVideo() override { return video_; }
    int BannerHeightPixels(ads::AdSize) const override { return 0; }
    // The shared video object lives on with the SDK; its events may come at any time.
    void RaiseVideoEvents() {
        video_.OnAdLoaded.Raise();
        video_.OnAdFailedToLoad.Raise("late failure");
        video_.OnAdOpening.Raise();
        video_.OnAdStarted.Raise();
        video_.OnAdRewarded.Raise(ads::Reward{"reward", 1.0});
        video_.OnAdClosed.Raise();
        video_.OnAdLeavingApplication.Raise();
    }

private:
    class Banner : public ads::BannerView {
    public:
        explicit Banner(LateSdk& sdk) : sdk_(sdk) {}
        ~Banner() override { sdk_.KeepEvents(*this); }
        void LoadAd(const ads::AdRequest&) override {}
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}

    private:
        LateSdk& sdk_;
    };
    class Interstitial : public ads::InterstitialAd {
    public:
        explicit Interstitial(LateSdk& sdk) : sdk_(sdk) {}
        ~Interstitial() override { sdk_.KeepEvents(*this); }
        void LoadAd(const ads::AdRequest&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
        void Destroy() override {}

    private:
        LateSdk& sdk_;
    };
    class Video : public ads::RewardBasedVideoAd {
    public:
        void LoadAd(const ads::AdRequest&, const std::string&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    Video video_;
};

class LateAdEventsTest : public ServicesWorld {
protected:
    LateAdEventsTest()
        : ServicesWorld(std::make_unique<LateSdk>()), late(&static_cast<LateSdk&>(world.ads())) {
        previousSink = engine::Log::SetSink(
            [this](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LateAdEventsTest() override { engine::Log::SetSink(previousSink); }

    LateSdk* late = nullptr;
    std::vector<std::string> lines;
    engine::Log::Sink previousSink;
};

TEST_F(LateAdEventsTest, EventsArrivingAfterTheirComponentIsGoneDoNothing) {
    Start();
    AdsControl& ads = Live<AdsControl>(world);
    ads.ShowBanner();
    Frames(1);
    // The services go (as at the app's end); their ads go with them.
    for (engine::GameObject* o :
         {&Live<BannerControl>(world).gameObject(),
          &Live<InterstitialVideoControl>(world).gameObject(), &ads.gameObject()}) {
        world.Destroy(o);
    }
    Frames(1);
    ASSERT_FALSE(world.FindObjectOfType<BannerControl>() ||
                 world.FindObjectOfType<InterstitialVideoControl>());
    ASSERT_GE(late->late.size(), 10u) << "the banner's and the interstitial's events were kept";
    lines.clear();

    for (const auto& raise : late->late)
        raise();
    late->RaiseVideoEvents();
    Frames(10);
    EXPECT_EQ(lines, std::vector<std::string>{}) << "no handler ran for a component gone";
}

}  // namespace
}  // namespace twofold::testing
