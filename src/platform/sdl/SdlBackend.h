// The windowed backend: window, renderer, event pump and real frame times.
//
//     auto backend = engine::sdl::SdlBackend::Open();
//     while (backend->PumpEvents(world)) {
//         world.Step(backend->FrameTime());
//         backend->Render(world);
//     }
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FramePacer.h"
#include "platform/FrameStats.h"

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
};

// A resizable, high-DPI portrait window drawn at its real pixel size. No SDL type shows here,
// so the app needs no SDL headers.
class SdlBackend {
public:
    // Real frames longer than this are cut short, so a stall does not jump the game ahead.
    static constexpr double kMaxFrameTime = 0.1;

    // Opens the window; nullptr (logged) when no window can be made.
    static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Starts the frame's input and feeds it every event since the last call, and the app's
    // life to the world's Application; keeps the screen size up to date. False once the
    // player or the platform has asked to quit.
    bool PumpEvents(World& world);
    // Real seconds since the previous call (the first call: since opening), at most
    // kMaxFrameTime.
    double FrameTime();
    // Draws the world through its main camera and shows it, then waits so that frames come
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

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawContext> context_;
    std::unique_ptr<InputFeeder> feeder_;
    bool quit_ = false;
    uint64_t lastFrame_ = 0;
    FramePacer pacer_;
    double displayRate_ = 0.0;
    FrameStats stats_;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
};

}  // namespace engine::sdl
