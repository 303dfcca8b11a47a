// The test advertisements' screens.
#include "platform/ads/TestAdScreen.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/ScreenOverlay.h"
#include "platform/SdkHost.h"
#include "platform/Texture.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/World.h"

namespace engine::ads {

namespace {

// Builds and runs the visible part of a test advertisement: Show creates an overlay, attaches the
// screen component, has one of two builders fill it and calls Refresh for the first picture. From
// then on OnUpdate counts remaining down, and Refresh rewrites the controls from kind, remaining
// and isFinished. Presses and the end of the countdown go out through the actions given to Show,
// so the ad object decides what follows. The screen lives only as long as owner does, and Show
// leaves owner unset: the caller must set it before the next update, or the screen removes itself.
const TexturePtr& CountdownRing() {
    static const TexturePtr ring = [] {
        auto t = std::make_shared<Texture>(128, 128);
        t->Ring({64.0f, 64.0f}, 54.0f, 12.0f, Color::White());
        return TexturePtr(std::move(t));
    }();
    return ring;
}

constexpr Color kGold = Color::Rgb(0xffd257);
constexpr Color kInk = Color::Rgb(0x1b2236);

void BuildBanner(ScreenOverlay& overlay, TestAdScreen& screen) {
    const float w = overlay.designWidth();
    // Positions are centres: on a strip w wide the badge covers 0.15 to 0.75 from the left edge,
    // and the text starts at 0.9.
    overlay.AddPanel("Badge", {-w * 0.5f + 0.45f, 0.0f}, {0.6f, 0.36f}, kGold);
    overlay.AddText("Badge Text", {-w * 0.5f + 0.45f, 0.0f}, 0.6f, "Ad", 22.0f, kInk);
    screen.textNote = &overlay.AddText("Banner Text", {0.3f, 0.0f}, w - 1.2f,
                                       "Test banner advertisement", 26.0f, Color::White());
}

void BuildFullScreen(ScreenOverlay& overlay, TestAdScreen& screen) {
    const bool rewarded = screen.kind == TestAdScreen::Kind::Rewarded;
    overlay.AddPanel("Card", {0.0f, 0.3f}, {8.0f, 12.6f}, Color::Rgb(0x2a3556));
    overlay.AddPanel("Badge", {-2.95f, 5.95f}, {1.6f, 0.6f}, kGold);
    overlay.AddText("Badge Text", {-2.95f, 5.95f}, 1.6f, "TEST AD", 26.0f, kInk);
    overlay.AddText("Title", {0.0f, 4.6f}, 7.6f, "Test advertisement", 62.0f, Color::White());
    overlay.AddText("Kind", {0.0f, 3.7f}, 7.6f, rewarded ? "Rewarded video" : "Interstitial", 40.0f,
                    Color::Rgb(0xb9c6ff));
    auto& ring = overlay.AddPanel("Countdown Ring", {0.0f, 1.2f}, {3.0f, 3.0f}, kGold);
    ring.texture = CountdownRing();
    ring.fillMethod = FillMethod::Radial;
    screen.imageCountdown = &ring;
    // This text and the note start empty because Refresh, which Show calls right after building,
    // fills them in.
    screen.textCountdown =
        &overlay.AddText("Countdown", {0.0f, 1.2f}, 3.0f, "", 90.0f, Color::White());
    screen.textNote =
        &overlay.AddText("Note", {0.0f, -1.1f}, 7.6f, "", 36.0f, Color::Rgb(0xdfe5ff));
    // The buttons hold a Ref instead of a plain pointer, so a press that arrives after the screen
    // is gone does nothing.
    Ref<TestAdScreen> self = &screen;
    screen.buttonVisit = &overlay.AddButton("Visit Advertiser", {0.0f, -2.9f}, {5.6f, 1.1f},
                                            Color::Rgb(0x3c8d5a), "Visit advertiser", [self] {
                                                if (self) self->PressVisit();
                                            });
    screen.buttonClose = &overlay.AddButton("Close", {0.0f, -4.5f}, {5.6f, 1.1f},
                                            Color::Rgb(0x8d3c4a), "Close", [self] {
                                                if (self) self->PressClose();
                                            });
}

}  // namespace

TestAdScreen& TestAdScreen::Show(World& world, Kind kind, double seconds, Actions actions) {
    const bool banner = kind == Kind::Banner;
    ScreenOverlay& overlay = ScreenOverlay::Create(
        world, &SdkHost::Of(world).gameObject(), banner ? "Test Banner" : "Test Advertisement",
        banner ? ScreenOverlay::Anchor::Bottom : ScreenOverlay::Anchor::Fill,
        banner ? Color::Rgb(0x2c3d6b, 0.97f) : Color::Rgb(0x0b0f1c, 0.96f), kBannerHeight);
    auto& screen = overlay.gameObject().AddComponent<TestAdScreen>();
    screen.kind = kind;
    screen.remaining = seconds;
    screen.length_ = seconds;
    screen.actions_ = std::move(actions);
    if (banner) {
        BuildBanner(overlay, screen);
    } else {
        BuildFullScreen(overlay, screen);
    }
    screen.Refresh();
    return screen;
}

void TestAdScreen::OnUpdate() {
    if (owner.expired()) {
        // Return at once after this: Remove destroys the object this component sits on.
        Remove();
        return;
    }
    if (kind == Kind::Banner || isFinished) return;
    remaining -= world().clock().deltaTime();
    // Subtracting frame times leaves rounding residue. Without the tolerance a leftover of 1e-12
    // would still show as 1 for another frame, because Refresh rounds up.
    if (remaining <= 1e-9) {
        remaining = 0.0;
        isFinished = true;
        Refresh();
        // Called last, once the state and the controls are final, because the handler may remove
        // this screen, as it does in a scripted run.
        if (actions_.finished) actions_.finished();
        return;
    }
    Refresh();
}

void TestAdScreen::Refresh() {
    if (kind == Kind::Banner) return;
    const bool rewarded = kind == Kind::Rewarded;
    // Rounding up keeps 0 from showing before the end: 2.1 seconds left reads 3, and 0.2 reads 1.
    if (textCountdown) {
        // A check mark once the countdown has run.
        textCountdown->text =
            isFinished ? "\u2713" : std::to_string(static_cast<int>(std::ceil(remaining)));
    }
    // With 1.25 of 5 seconds left the fill is 0.25. A length of zero or less gives a full ring
    // instead of a division by zero.
    if (imageCountdown) {
        // The ring empties as the countdown runs and is whole again at its end.
        imageCountdown->fillAmount =
            isFinished || length_ <= 0.0 ? 1.0f : static_cast<float>(remaining / length_);
    }
    if (textNote) {
        if (rewarded) {
            textNote->text = isFinished ? "Reward earned: close to collect it"
                                        : "Watch to the end for your reward";
        } else {
            textNote->text =
                isFinished ? "You can close this now" : "It can be closed after the countdown";
        }
    }
    // An interstitial can be closed once its countdown has run; a video at any time (early
    // means without the reward).
    if (buttonClose) {
        buttonClose->interactable = rewarded || isFinished;
        // A close control that cannot be pressed yet looks faded.
        if (auto* face = buttonClose->GetComponent<UIImage>()) {
            face->color = face->color.WithAlpha(buttonClose->interactable ? 1.0f : 0.4f);
        }
    }
}

void TestAdScreen::PressClose() {
    // Repeats the button's own state for callers that press from code, so a script cannot close an
    // interstitial early either.
    if (buttonClose && !buttonClose->interactable) return;
    if (actions_.close) actions_.close();
}

void TestAdScreen::PressVisit() {
    if (actions_.leave) actions_.leave();
}

void TestAdScreen::Remove() {
    world().DestroyImmediate(&gameObject());
}

}  // namespace engine::ads
