// The window's own keys and fullscreen, on SDL's dummy video driver: F11 and Alt+Enter ask
// for a switch and reach no game input, the window covers the display and comes back, and the
// input the events feed waits for a step or goes to a handler.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/Application.h"
#include "platform/EnvironmentVariables.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using engine::sdl::SdlBackend;

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.Set("SDL_VIDEODRIVER", "dummy");
        backend_ = SdlBackend::Open();
        ASSERT_NE(backend_, nullptr);
    }

    static void PressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    // A window system changes the window some time after it was asked to: frames run until
    // the change is seen, for at most a second.
    template <class Seen>
    void PumpUntil(Seen seen) {
        for (int frame = 0; frame < 100 && !seen(); ++frame) {
            ASSERT_TRUE(backend_->PumpEvents(world_));
            SDL_Delay(10);
        }
    }

    testing_support::EnvironmentVariables env_;
    std::unique_ptr<SdlBackend> backend_;
    engine::World world_;
    engine::Input& input_ = world_.input();
};

TEST_F(SdlBackendTest, F11AndAltEnterAskForFullscreenAndReachNoGameInput) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", SDLK_F11, KMOD_NONE, false, true},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, false, true},
        {"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, false, true},
        {"F11 held and repeating", SDLK_F11, KMOD_NONE, true, false},
        {"Enter", SDLK_RETURN, KMOD_NONE, false, false},
        {"Ctrl+Enter", SDLK_RETURN, KMOD_LCTRL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressKey(c.key, c.mod, c.repeat);
        ASSERT_TRUE(backend_->PumpEvents(world_));
        EXPECT_EQ(backend_->TakeFullscreenToggle(), c.toggles);
        EXPECT_FALSE(backend_->TakeFullscreenToggle()) << "one press, one switch";
        EXPECT_EQ(input_.anyKeyDown(), !c.toggles && !c.repeat);
        backend_->EndStep(world_);
    }
    // Two presses before a frame take two frames, one switch each.
    PressKey(SDLK_F11);
    PressKey(SDLK_F11);
    ASSERT_TRUE(backend_->PumpEvents(world_));
    EXPECT_TRUE(backend_->TakeFullscreenToggle());
    EXPECT_TRUE(backend_->TakeFullscreenToggle());
    EXPECT_FALSE(backend_->TakeFullscreenToggle());
}

TEST_F(SdlBackendTest, FullscreenCoversTheDisplayAndComesBack) {
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    EXPECT_FALSE(backend_->fullscreen());
    const int windowWidth = backend_->pixelWidth();
    const int windowHeight = backend_->pixelHeight();
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(backend_->SetFullscreen(true));
        EXPECT_TRUE(backend_->fullscreen());
        PumpUntil([&] { return backend_->pixelWidth() == display.w; });
        EXPECT_EQ(backend_->pixelWidth(), display.w);
        EXPECT_EQ(backend_->pixelHeight(), display.h);
        EXPECT_EQ(engine::Screen::width(), display.w) << "the layout follows the new size";
    }
    ASSERT_TRUE(backend_->SetFullscreen(false));
    EXPECT_FALSE(backend_->fullscreen());
    PumpUntil([&] { return backend_->pixelWidth() == windowWidth; });
    EXPECT_EQ(backend_->pixelWidth(), windowWidth);
    EXPECT_EQ(backend_->pixelHeight(), windowHeight);
}

// What the events feed adds up until a step has read it, so a display frame that runs no step
// loses nothing; a handler takes the events in the world's place, in order.
TEST_F(SdlBackendTest, InputAddsUpUntilAStepAndAHandlerTakesItInstead) {
    PressKey(SDLK_SPACE);
    ASSERT_TRUE(backend_->PumpEvents(world_));
    PressKey(SDLK_RETURN);
    ASSERT_TRUE(backend_->PumpEvents(world_));
    EXPECT_TRUE(input_.GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(input_.GetKeyDown(engine::Key::Enter));
    backend_->EndStep(world_);
    EXPECT_FALSE(input_.GetKeyDown(engine::Key::Space));

    std::vector<engine::InputEvent> handled;
    backend_->SetInputHandler([&handled](const engine::InputEvent& e) { handled.push_back(e); });
    PressKey(SDLK_p);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    ASSERT_TRUE(backend_->PumpEvents(world_));
    EXPECT_FALSE(input_.anyKeyDown());
    EXPECT_TRUE(world_.application().hasFocus());
    // The key, then the lost focus: the feeder's cancel and the app's life.
    const std::vector<engine::InputEvent> expected = {
        {.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::P},
        {.kind = engine::InputEvent::Kind::CancelAll},
        {.kind = engine::InputEvent::Kind::Focus, .on = false}};
    EXPECT_EQ(handled, expected);
}

TEST(SdlBackend, OpensInFullscreenWhenAsked) {
    testing_support::EnvironmentVariables env;
    env.Set("SDL_VIDEODRIVER", "dummy");
    engine::sdl::WindowSettings settings;
    settings.fullscreen = true;
    auto backend = SdlBackend::Open(settings);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->fullscreen());
}

}  // namespace
