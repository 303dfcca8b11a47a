// The stand-in ads SDK's banner, interstitial and rewarded video.
#include "platform/ads/TestAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ScreenOverlay.h"
#include "platform/SdkHost.h"
#include "platform/World.h"
#include "platform/ads/TestAdScreen.h"

namespace engine::ads {

namespace {

// Plays the part of an ads SDK: each ad object turns a load into a delayed success or failure, and
// a show into a TestAdScreen whose actions lead back to the ad object. TestAdBase holds what they
// share, namely named timers on the SdkHost, the life_ token and the current screen. Events are
// raised from timers, so a caller's handler does not run inside the LoadAd or Show call that
// caused it. Loads check the network both when asked for and when they complete. TestAdsSdk owns
// the single rewarded video and hands banners and interstitials over to the caller.
const char* const kNoFill = "No fill: the test ad was set to fail";
const char* const kNoUnit = "No ad unit id";
const char* const kNoNetwork = "Network error: no connection";

// Shared by the three kinds: the SDK, timers that end with the ad object, and its screen.
class TestAdBase {
public:
    // life_ is only a token, and its char is not read. Timers, screen actions and the screen's
    // owner hold weak pointers to it, which expire when this ad object is destroyed.
    explicit TestAdBase(TestAdsSdk& sdk) : sdk_(sdk), life_(std::make_shared<char>()) {}
    // A screen still up removes itself once its ad object is gone.
    virtual ~TestAdBase() = default;
    TestAdBase(const TestAdBase&) = delete;
    TestAdBase& operator=(const TestAdBase&) = delete;

protected:
    // Runs fn after delay seconds of game time, unless this ad object is gone by then.
    void After(double delay, const std::string& timer, std::function<void()> fn) {
        SdkHost& host = SdkHost::Of(sdk_.world());
        std::weak_ptr<char> life = life_;
        // The callbacks passed in capture a plain this, so life must be tested before fn is
        // touched.
        host.Invoke(timer, delay, [life, fn = std::move(fn)] {
            if (!life.expired()) fn();
        });
    }
    void Cancel(const std::string& timer) { SdkHost::Of(sdk_.world()).CancelInvoke(timer); }
    std::string NewTimer(const char* what) { return SdkHost::Of(sdk_.world()).UniqueName(what); }

    void ShowScreen(TestAdScreen::Kind kind, double seconds, TestAdScreen::Actions actions) {
        // At most one screen belongs to an ad object, so an earlier one goes first; a banner that
        // loads again replaces its strip this way.
        RemoveScreen();
        // Wraps an action so that it does nothing once the ad object is gone. It also accepts an
        // empty function, which banners rely on when they pass {} for the actions.
        auto guard = [life = std::weak_ptr<char>(life_)](std::function<void()> fn) {
            return [life, fn = std::move(fn)] {
                if (!life.expired() && fn) fn();
            };
        };
        TestAdScreen::Actions guarded{guard(std::move(actions.finished)),
                                      guard(std::move(actions.close)),
                                      guard(std::move(actions.leave))};
        screen_ = &TestAdScreen::Show(sdk_.world(), kind, seconds, std::move(guarded));
        // Must follow Show in the same call: a default weak_ptr counts as expired, and the
        // screen's next update would remove it.
        screen_->owner = life_;
    }
    void RemoveScreen() {
        if (screen_) screen_->Remove();
        screen_ = nullptr;
    }
    bool HasScreen() const { return static_cast<bool>(screen_); }
    bool Online() const { return sdk_.world().application().IsOnline(); }
    // Why a load for the unit fails as it completes now, given whether the network could be
    // reached when it was asked for; nullptr when it succeeds.
    const char* LoadFailure(const std::string& adUnitId, bool onlineAtRequest) const {
        // The order decides which message wins: a missing unit id is reported even when offline,
        // and failLoads matters only when the network was there both times.
        if (adUnitId.empty()) return kNoUnit;
        if (!onlineAtRequest || !Online()) return kNoNetwork;
        return sdk_.settings().failLoads ? kNoFill : nullptr;
    }

    TestAdsSdk& sdk_;
    std::shared_ptr<char> life_;
    Ref<TestAdScreen> screen_;
};

class TestBannerView : public BannerView, private TestAdBase {
public:
    TestBannerView(TestAdsSdk& sdk, std::string adUnitId)
        : TestAdBase(sdk), adUnitId_(std::move(adUnitId)), loadTimer_(NewTimer("banner.load")) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        // A newer request replaces a pending one, so two quick calls give one result, loadSeconds
        // after the second.
        Cancel(loadTimer_);
        After(sdk_.settings().loadSeconds, loadTimer_, [this, online = Online()] {
            if (const char* failure = LoadFailure(adUnitId_, online)) {
                // A failed reload leaves loaded_ and the screen alone, so a banner loaded earlier
                // stays up.
                OnAdFailedToLoad.Raise(failure);
                return;
            }
            loaded_ = true;
            // A banner hidden while it was loading still counts as loaded, and Show puts it up
            // later.
            if (!hidden_) ShowScreen(TestAdScreen::Kind::Banner, 0.0, {});
            OnAdLoaded.Raise();
        });
    }
    void Show() override {
        hidden_ = false;
        // Before the load completes this only clears hidden_, and the load callback then shows the
        // strip itself.
        if (loaded_ && !destroyed_ && !HasScreen()) ShowScreen(TestAdScreen::Kind::Banner, 0.0, {});
    }
    void Hide() override {
        hidden_ = true;
        RemoveScreen();
    }
    void Destroy() override {
        // Final: LoadAd and Show do nothing from here on.
        destroyed_ = true;
        Cancel(loadTimer_);
        RemoveScreen();
    }

private:
    std::string adUnitId_;
    std::string loadTimer_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

class TestInterstitialAd : public InterstitialAd, private TestAdBase {
public:
    TestInterstitialAd(TestAdsSdk& sdk, std::string adUnitId)
        : TestAdBase(sdk), adUnitId_(std::move(adUnitId)), timer_(NewTimer("interstitial")) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        Cancel(timer_);
        After(sdk_.settings().loadSeconds, timer_, [this, online = Online()] {
            if (const char* failure = LoadFailure(adUnitId_, online)) {
                OnAdFailedToLoad.Raise(failure);
                return;
            }
            loaded_ = true;
            OnAdLoaded.Raise();
        });
    }
    // A loaded ad is served from the network: offline it is not ready, and stays loaded.
    bool IsLoaded() const override { return loaded_ && !destroyed_ && Online(); }
    void Show() override {
        if (!IsLoaded() || HasScreen()) return;
        // One load pays for one showing; another LoadAd must succeed before the next Show.
        loaded_ = false;
        const bool scripted = sdk_.settings().scripted;
        ShowScreen(TestAdScreen::Kind::Interstitial, sdk_.settings().interstitialSeconds,
                   {[this, scripted] {
                        // When a player is present the end of the countdown closes nothing; it
                        // only enables the close button, through Refresh.
                        if (scripted) Close();
                    },
                    [this] { Close(); },
                    [this] {
                        // Queued before Close queues OnAdClosed, so leaving is posted ahead of
                        // closing.
                        After(0.0, timer_, [this] { OnAdLeavingApplication.Raise(); });
                        Close();
                    }});
        After(0.0, timer_, [this] { OnAdOpening.Raise(); });
    }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
        // The load and the events share this timer name, so events still waiting are dropped along
        // with a pending load.
        Cancel(timer_);
        RemoveScreen();
    }

private:
    void Close() {
        RemoveScreen();
        After(0.0, timer_, [this] { OnAdClosed.Raise(); });
    }

    std::string adUnitId_;
    std::string timer_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace

class TestRewardBasedVideoAd : public RewardBasedVideoAd, private TestAdBase {
public:
    // Fixed timer names are enough here because an SDK makes just one of these, while banners and
    // interstitials ask for unique ones.
    explicit TestRewardBasedVideoAd(TestAdsSdk& sdk)
        : TestAdBase(sdk),
          loadTimer_("rewarded.load"),
          eventTimer_("rewarded.event"),
          closeTimer_("rewarded.close") {}

    void LoadAd(const AdRequest&, const std::string& adUnitId) override {
        Cancel(loadTimer_);
        // The unit id is copied into the callback because the parameter is a reference that may
        // not last until the timer runs.
        After(sdk_.settings().loadSeconds, loadTimer_, [this, adUnitId, online = Online()] {
            if (const char* failure = LoadFailure(adUnitId, online)) {
                OnAdFailedToLoad.Raise(failure);
                return;
            }
            loaded_ = true;
            OnAdLoaded.Raise();
        });
    }
    // The video streams: offline it cannot play, and the one loaded stays for later.
    bool IsLoaded() const override { return loaded_ && Online(); }
    bool IsShowing() const { return HasScreen(); }

    void Show() override {
        if (HasScreen()) return;  // the video on screen goes on
        if (!IsLoaded()) {
            // A failure to show is reported through the load-failure event, with a message that
            // tells a lost network from a video that was not loaded.
            const char* failure = loaded_ ? kNoNetwork : "No video loaded";
            Post([this, failure] { OnAdFailedToLoad.Raise(failure); });
            return;
        }
        const bool scripted = sdk_.settings().scripted;
        // Taken only when a loaded video is about to play, so a Show refused above does not use up
        // the scripted outcome.
        const RewardedOutcome outcome =
            scripted ? sdk_.TakeRewardedOutcome() : RewardedOutcome::Rewarded;
        if (outcome == RewardedOutcome::Failed) {
            // The loaded video could not be fetched for playing; it stays loaded.
            Post([this] { OnAdFailedToLoad.Raise("The test video failed to load"); });
            return;
        }
        loaded_ = false;
        ShowScreen(TestAdScreen::Kind::Rewarded, sdk_.settings().rewardedSeconds,
                   {[this, scripted, outcome] { Finished(scripted, outcome); }, [this] { Close(); },
                    [this] { Leave(); }});
        Post([this] {
            OnAdOpening.Raise();
            OnAdStarted.Raise();
        });
        if (scripted && outcome == RewardedOutcome::Closed) {
            // Closes before the end, so no reward is posted: a 5 second video closes at 2 seconds,
            // a 3 second one at 1.5.
            After(std::min(2.0, sdk_.settings().rewardedSeconds * 0.5), closeTimer_,
                  [this] { Close(); });
        }
    }

private:
    // Events go out in the order they were posted.
    void Post(std::function<void()> fn) { After(0.0, eventTimer_, std::move(fn)); }

    void Finished(bool scripted, RewardedOutcome outcome) {
        // Posted before Leave or Close below, so the reward goes out ahead of the closing event.
        // Without scripting the screen then stays up until the player closes it.
        Post([this] { OnAdRewarded.Raise(Reward{"reward", 1.0}); });
        if (!scripted) return;
        if (outcome == RewardedOutcome::Left) {
            Leave();
        } else {
            Close();
        }
    }
    void Close() {
        // A press and closeTimer_ can both ask to close; the screen check lets only the first of
        // them post OnAdClosed.
        if (!HasScreen()) return;
        RemoveScreen();
        Cancel(closeTimer_);
        Post([this] { OnAdClosed.Raise(); });
    }
    // The player followed the advertisement out of the app and came back.
    void Leave() {
        if (!HasScreen()) return;
        RemoveScreen();
        Cancel(closeTimer_);
        // One post raises both events, which fixes their order.
        Post([this] {
            OnAdLeavingApplication.Raise();
            OnAdClosed.Raise();
        });
    }

    std::string loadTimer_;
    std::string eventTimer_;
    std::string closeTimer_;
    bool loaded_ = false;
};

// The rewarded video gets a reference to an SDK still under construction, which works because its
// constructor only stores it.
TestAdsSdk::TestAdsSdk(World& world, const TestAdSettings& settings)
    : world_(world),
      settings_(settings),
      rewarded_(std::make_unique<TestRewardBasedVideoAd>(*this)) {}

// Defined here because unique_ptr needs the complete rewarded video type to delete it, and the
// header only declares that type.
TestAdsSdk::~TestAdsSdk() = default;

// Size and position are ignored: the strip has one height and sits at the bottom. The view keeps a
// reference to this SDK and must not be used after it.
std::unique_ptr<BannerView> TestAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize,
                                                         AdPosition) {
    return std::make_unique<TestBannerView>(*this, adUnitId);
}

std::unique_ptr<InterstitialAd> TestAdsSdk::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_unique<TestInterstitialAd>(*this, adUnitId);
}

RewardBasedVideoAd& TestAdsSdk::RewardBasedVideo() {
    return *rewarded_;
}

// Rounds up so the reserved space is not smaller than the strip: at a scale of 108 pixels per
// unit, 0.7 units make 75.6, reported as 76.
int TestAdsSdk::BannerHeightPixels(AdSize) const {
    // The strip's design height scaled as ScreenOverlay scales it to fit the screen.
    const float scale =
        std::min(static_cast<float>(Screen::height()) / ScreenOverlay::kDesignHeight,
                 static_cast<float>(Screen::width()) / ScreenOverlay::kDesignWidth);
    return static_cast<int>(std::ceil(TestAdScreen::kBannerHeight * scale));
}

RewardedOutcome TestAdsSdk::TakeRewardedOutcome() {
    return std::exchange(nextOutcome_, RewardedOutcome::Rewarded);
}

// Searches the whole world instead of keeping a flag, so it needs no update when a screen removes
// itself.
bool TestAdsSdk::IsShowingFullScreenAd() const {
    for (TestAdScreen* s : world_.FindObjectsOfType<TestAdScreen>()) {
        if (s->kind != TestAdScreen::Kind::Banner) return true;
    }
    return false;
}

bool TestAdsSdk::IsShowingBanner() const {
    for (TestAdScreen* s : world_.FindObjectsOfType<TestAdScreen>()) {
        if (s->kind == TestAdScreen::Kind::Banner) return true;
    }
    return false;
}

}  // namespace engine::ads
