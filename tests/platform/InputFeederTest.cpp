// The window's input: finger ids, the mouse as a finger, pixel positions, cancelling, keys,
// and the window's and app's events as the app's life.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/sdl/InputFeeder.h"
#include "platform/sdl/LifecycleEvents.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using engine::sdl::InputFeeder;

// Each test plays SDL-style input into a feeder and reads back what the game would see through
// Input: touches with small ids and pixel positions, or pressed and held keys. The fixture sets
// the sizes before any event, since positions are scaled by them, and NextFrame moves both objects
// on together. The last test needs neither and feeds window and app events straight to a World's
// Application.
struct FeederFixture : ::testing::Test {
    Input input;
    InputFeeder feeder;
    // A 540 x 960 window drawn at twice as many pixels.
    FeederFixture() { feeder.SetSizes(540, 960, 1080, 1920); }
    // Input ages its phases and drops ended touches here; the feeder must start the same frame, as
    // the id tests count on both.
    void NextFrame() {
        input.BeginFrame();
        feeder.BeginFrame();
    }
};

TEST_F(FeederFixture, FingersAndMouseArePixelsFromTheBottomLeft) {
    feeder.FingerDown(7001, 0.25f, 0.75f, input);
    feeder.MouseDown(100, 900, input);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // Finger positions arrive as fractions from the top left: x is 0.25 * 1080 = 270, and y is
    // flipped, (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{270, 480}));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    // The mouse arrives in window units, so it is doubled as well as flipped: 100 * 2 = 200 and
    // (960 - 900) * 2 = 120.
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{200, 120}));
    EXPECT_TRUE(input.anyKeyDown());
}

TEST_F(FeederFixture, IdsAreReusedOnlyAfterTheEndHasBeenSeen) {
    feeder.FingerDown(11, 0.1f, 0.1f, input);
    feeder.FingerDown(12, 0.2f, 0.2f, input);
    NextFrame();
    feeder.FingerUp(11, 0.1f, 0.1f, input);
    feeder.FingerDown(13, 0.3f, 0.3f, input);  // same frame: must not take over id 0
    // The ended touch stays listed for this frame and still holds id 0, and finger 12 holds id 1,
    // so finger 13 gets 2.
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(2).fingerId, 2);
    NextFrame();
    feeder.FingerDown(14, 0.4f, 0.4f, input);
    // The ended touch has left the list, so id 0 is free again; the new touch joins at the back,
    // after fingers 12 and 13.
    EXPECT_EQ(input.touches().back().fingerId, 0);
    // Moves and lifts of fingers never seen going down are ignored.
    feeder.FingerMove(99, 0.5f, 0.5f, input);
    feeder.FingerUp(99, 0.5f, 0.5f, input);
    EXPECT_EQ(input.touchCount(), 3);
}

TEST_F(FeederFixture, MouseActsAsOneFingerWhileTheButtonIsHeld) {
    feeder.MouseMove(10, 10, input);  // hovering is no touch
    EXPECT_EQ(input.touchCount(), 0);
    feeder.MouseDown(10, 10, input);
    NextFrame();
    feeder.MouseMove(20, 10, input);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{40, 1900}));
    feeder.MouseUp(20, 10, input);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(FeederFixture, LosingFocusCancelsEveryTouch) {
    feeder.FingerDown(1, 0.5f, 0.5f, input);
    feeder.MouseDown(5, 5, input);
    NextFrame();
    feeder.CancelAll(input);
    // Cancelled touches stay listed until the next frame, so the game can still read that they
    // ended this way.
    ASSERT_EQ(input.touchCount(), 2);
    for (const auto& t : input.touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    feeder.FingerUp(1, 0.5f, 0.5f, input);  // a late release changes nothing
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(FeederFixture, KeysArePressedHeldAndLetGoAndAltEnterIsNotTheGamesEnter) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_LEFT;
    feeder.Feed(down, input);
    EXPECT_TRUE(input.GetKeyDown(Key::Left));
    // The event is otherwise unchanged, and no key-up was fed, so the key must still count as
    // held.
    down.key.repeat = 1;  // the desktop's repeats are no new presses
    NextFrame();
    feeder.Feed(down, input);
    EXPECT_FALSE(input.GetKeyDown(Key::Left));
    EXPECT_TRUE(input.GetKey(Key::Left));
    feeder.CancelAll(input);
    EXPECT_FALSE(input.GetKey(Key::Left)) << "a focus loss lets go of held keys";

    // Keypad keys share the main keys' values, Alt changes what Return means while Shift leaves P
    // alone, and a key without a mapping gives Other.
    const struct {
        SDL_Keycode key;
        uint16_t modifiers;
        Key expected;
    } cases[] = {
        {SDLK_ESCAPE, 0, Key::Escape},  {SDLK_AC_BACK, 0, Key::Back},
        {SDLK_F11, 0, Key::F11},        {SDLK_RETURN, 0, Key::Enter},
        {SDLK_KP_ENTER, 0, Key::Enter}, {SDLK_RETURN, KMOD_LALT, Key::Other},
        {SDLK_KP_4, 0, Key::Digit4},    {SDLK_p, KMOD_SHIFT, Key::P},
        {SDLK_a, 0, Key::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::sdl::KeyOf(c.key, c.modifiers), c.expected) << c.key;
}

TEST(LifecycleEvents, WindowAndAppEventsBecomeTheAppsLife) {
    engine::World world;
    engine::Application& app = world.application();
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto event = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    engine::sdl::FeedLifecycle(window(SDL_WINDOWEVENT_FOCUS_LOST), app);
    EXPECT_FALSE(app.hasFocus());
    engine::sdl::FeedLifecycle(window(SDL_WINDOWEVENT_MINIMIZED), app);
    EXPECT_TRUE(app.isInBackground());
    // Both events are fed before the checks, so these pin the state after the pair, not which
    // event clears the background flag.
    engine::sdl::FeedLifecycle(window(SDL_WINDOWEVENT_RESTORED), app);
    engine::sdl::FeedLifecycle(window(SDL_WINDOWEVENT_FOCUS_GAINED), app);
    EXPECT_TRUE(app.hasFocus());
    EXPECT_FALSE(app.isInBackground());
    engine::sdl::FeedLifecycle(event(SDL_APP_WILLENTERBACKGROUND), app);
    EXPECT_TRUE(app.isInBackground());
    engine::sdl::FeedLifecycle(event(SDL_APP_WILLENTERFOREGROUND), app);
    EXPECT_TRUE(app.isInBackground()) << "back only once it is in front";
    engine::sdl::FeedLifecycle(event(SDL_APP_DIDENTERFOREGROUND), app);
    EXPECT_FALSE(app.isInBackground());
}

}  // namespace
