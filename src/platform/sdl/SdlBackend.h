// The windowed backend: window, renderer, event pump and real frame times.
//
//     auto backend = engine::sdl::SdlBackend::Open();
//     while (backend->PumpEvents(world)) {
//         for (int i = fixedStep.Advance(backend->FrameTime()); i > 0; --i) {
//             world.Step(FixedStep::kStep);
//             backend->EndStep(world);
//         }
//         backend->Render(world);
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/FramePacer.h"
#include "platform/FrameStats.h"
#include "platform/InputEvent.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class World;
}  // namespace engine

namespace engine::sdl {

class InputFeeder;
class SdlDrawContext;

struct WindowSettings {
    // In the desktop's window units; a high-DPI display gives more pixels.
    int width = 540;
    int height = 960;
    std::string title = "Twofold";
    bool vsync = true;
    // Opens covering the whole display (at the desktop's own mode, not a mode change).
    bool fullscreen = false;
};

// No display could be opened: no video driver that shows a window started. A driver the user
// chose (SDL_VIDEODRIVER) is tried whatever it is, an invisible one included.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A resizable, high-DPI portrait window drawn at its real pixel size. No SDL type shows here,
// so the app needs no SDL headers.
class SdlBackend {
public:
    // Real frames longer than this are cut short, so a stall does not jump the game ahead.
    static constexpr double kMaxFrameTime = 0.1;

    // Opens the window; throws NoDisplay when there is no display to open it on, and gives
    // nullptr (logged) when the window or its renderer cannot be made.
    static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Feeds every event since the last call to the world's input, and the app's life to its
    // Application (or to the input handler, when one is set); keeps the screen size up to
    // date. What is fed adds up until a step has read it (EndStep). False once the player or
    // the platform has asked to quit. F11 and Alt+Enter are the window's own keys: they are
    // not fed to the input but asked for through TakeFullscreenToggle.
    bool PumpEvents(World& world);
    // The step has read its input: ended touches go, the others become stationary, the keys
    // pressed are forgotten.
    void EndStep(World& world);
    // Hands every touch, key and life event to the handler instead of the world, in the
    // order they come (a recorder delivers and writes them; a replay drops them). An empty
    // handler feeds the world again.
    void SetInputHandler(std::function<void(const InputEvent&)> handler);
    // True once for each press of F11 or Alt+Enter since the last call.
    bool TakeFullscreenToggle();
    // Covers the whole display or goes back to the window; false (logged) when the window
    // cannot change.
    bool SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // Real seconds since the previous call (the first call: since opening), at most
    // kMaxFrameTime.
    double FrameTime();
    // Draws the world through its main camera and shows it (drawing on the window's surface,
    // only the places that changed, and nothing when nothing did), then waits so that frames come
    // at most at the display's rate, whether or not the present waited for the display.
    void Render(World& world);
    // The world as a PNG of the given size, drawn off screen.
    bool Screenshot(World& world, const std::string& path, int width, int height);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The frames presented since opening.
    const FrameStats& stats() const { return stats_; }

private:
    SdlBackend() = default;
    void UpdateSizes();
    void UpdateRefreshRate();
    double Now() const;
    // Shows the frame drawn; returns the pixels sent to the display.
    int64_t Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawContext> context_;
    // The renderer draws on the window's surface, so only the places a frame changed need be
    // sent to the display.
    bool presentsChanges_ = false;
    // The display does not show the window's last frame (opened, uncovered, resized): the
    // next present sends all of it.
    bool presentWhole_ = true;
    std::unique_ptr<InputFeeder> feeder_;
    std::function<void(const InputEvent&)> inputHandler_;
    bool quit_ = false;
    int fullscreenToggles_ = 0;
    // The window's size before it went fullscreen, to come back to.
    int windowedWidth_ = 1;
    int windowedHeight_ = 1;
    uint64_t lastFrame_ = 0;
    FramePacer pacer_;
    double displayRate_ = 0.0;
    FrameStats stats_;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
};

}  // namespace engine::sdl
