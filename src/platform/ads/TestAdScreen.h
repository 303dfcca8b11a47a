// A test advertisement drawn over the game: a full-screen video or interstitial with its
// countdown, close and advertiser controls, or a banner strip at the bottom.
#pragma once

#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
class World;
}  // namespace engine

namespace engine::ads {

class TestAdScreen : public ComponentOf<TestAdScreen> {
public:
    enum class Kind { Rewarded, Interstitial, Banner };
    // The banner strip's height in the overlay's design units.
    static constexpr float kBannerHeight = 0.7f;

    struct Actions {
        // The countdown reached zero (the video was watched to the end).
        std::function<void()> finished;
        // The player pressed close.
        std::function<void()> close;
        // The player followed the advertisement out of the app.
        std::function<void()> leave;
    };

    // A screen over the view, on the stand-in SDKs' host object.
    static TestAdScreen& Show(World& world, Kind kind, double seconds, Actions actions);

    Kind kind = Kind::Rewarded;
    double remaining = 0.0;
    bool isFinished = false;
    Ref<UIText> textCountdown;
    Ref<UIImage> imageCountdown;
    Ref<UIText> textNote;
    Ref<UIButton> buttonClose;
    Ref<UIButton> buttonVisit;
    // The ad object that showed the screen; once it is gone the screen removes itself.
    std::weak_ptr<char> owner;

    // Presses of the screen's controls, as a player's tap (or a script) makes them.
    void PressClose();
    void PressVisit();
    // Removes the screen.
    void Remove();

protected:
    void OnUpdate() override;

private:
    void Refresh();
    double length_ = 0.0;
    Actions actions_;
};

}  // namespace engine::ads
