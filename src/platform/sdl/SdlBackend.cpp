// The window, its renderer, the event pump and the frame clock.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/DrawPass.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/sdl/ChangedAreas.h"
#include "platform/sdl/DisplayDrivers.h"
#include "platform/sdl/InputFeeder.h"
#include "platform/sdl/LifecycleEvents.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlDrawContext.h"
#include "platform/sdl/SoftwareGl.h"

namespace engine::sdl {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// F11, or Enter with an Alt key held; a key held down and repeating toggles once.
bool IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

// A software renderer made for a window draws on the window's surface.
bool DrawsOnWindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_RenderGetWindow(renderer) != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Window events after which the display may not show what the window last sent it.
bool LosesShownFrame(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / static_cast<double>(CLOCKS_PER_SEC);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowSettings& settings) {
    // Touches arrive as finger events; the mouse is turned into a finger here, not by SDL.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Left to choose, SDL would fall back to a driver that draws nowhere; it may try only
    // those that show a window. A driver the user named is theirs to choose.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverChosen = chosen != nullptr && *chosen != '\0';
    if (!driverChosen) {
        const std::string drivers = DisplayDrivers();
        if (drivers.empty()) throw NoDisplay("no display to open the window on");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(kSubsystems) == 0;
    if (!driverChosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw NoDisplay(driverChosen ? std::string("no display to open the window on (") +
                                           SDL_GetError() + ")"
                                     : std::string("no display to open the window on"));
    }
    // The software renderer draws on the window's surface, which SDL would otherwise put
    // through an OpenGL texture on its way to the window; on a CPU rasteriser that wakes all
    // of its threads every frame. The surface goes to the window as it is, unless the user
    // asked for the texture (SDL_FRAMEBUFFER_ACCELERATION).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (backend->window_ == nullptr) {
        Log::Error(std::string("window failed to open: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, flags);
    // OpenGL on a CPU rasteriser costs several times what SDL's software renderer costs for
    // the same frames; unless the player chose a renderer, the software one draws there, on
    // the window's own surface.
    if (backend->renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
        DrawsThroughSoftwareGl(backend->renderer_)) {
        SDL_DestroyRenderer(backend->renderer_);
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
        if (backend->renderer_ != nullptr) {
            Log::Debug("OpenGL rasterises on the CPU: drawing with the software renderer");
        } else {
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, flags);
        }
    }
    if (backend->renderer_ == nullptr)
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (backend->renderer_ == nullptr) {
        Log::Error(std::string("renderer failed to start: ") + SDL_GetError());
        return nullptr;
    }
    backend->context_ = std::make_unique<SdlDrawContext>(backend->renderer_, true);
    backend->presentsChanges_ = DrawsOnWindowSurface(backend->renderer_);
    backend->feeder_ = std::make_unique<InputFeeder>();
    // Switched once it exists, not by the creation flag, so that it covers the display
    // even without a window manager.
    if (settings.fullscreen) backend->SetFullscreen(true);
    backend->UpdateSizes();
    backend->UpdateRefreshRate();
    backend->lastFrame_ = SDL_GetPerformanceCounter();
    return backend;
}

SdlBackend::~SdlBackend() {
    context_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

void SdlBackend::UpdateSizes() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelWidth_ = w > 0 ? w : 1;
    pixelHeight_ = h > 0 ? h : 1;
    Screen::Set(pixelWidth_, pixelHeight_);
    feeder_->SetSizes(ww, wh, pixelWidth_, pixelHeight_);
}

void SdlBackend::UpdateRefreshRate() {
    SDL_DisplayMode mode;
    displayRate_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

double SdlBackend::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::PumpEvents(World& world) {
    UpdateSizes();
    InputEventSink handled(inputHandler_);
    InputSink& input = inputHandler_ ? static_cast<InputSink&>(handled) : world.input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateSizes();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            UpdateRefreshRate();
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            context_->Invalidate();
        if (LosesShownFrame(event)) presentWhole_ = true;
        if (IsFullscreenToggle(event)) {
            ++fullscreenToggles_;
            continue;
        }
        if (!feeder_->Feed(event, input)) quit_ = true;
        if (const std::optional<InputEvent> life = LifecycleEventOf(event)) {
            if (inputHandler_)
                inputHandler_(*life);
            else
                DeliverLifecycle(*life, world.application());
        }
    }
    return !quit_;
}

void SdlBackend::EndStep(World& world) {
    world.input().BeginFrame();
    feeder_->BeginFrame();
}

void SdlBackend::SetInputHandler(std::function<void(const InputEvent&)> handler) {
    inputHandler_ = std::move(handler);
}

bool SdlBackend::TakeFullscreenToggle() {
    if (fullscreenToggles_ == 0) return false;
    --fullscreenToggles_;
    return true;
}

bool SdlBackend::SetFullscreen(bool fullscreen) {
    const bool wasFullscreen = this->fullscreen();
    if (fullscreen && !wasFullscreen) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        // Fullscreen is the window manager's to give; without one the window would stay as
        // it is, so it is first laid over the whole display by hand.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("the window cannot change to ") +
                   (fullscreen ? "fullscreen: " : "a window: ") + SDL_GetError());
        return false;
    }
    // Not every window system gives the window its old size back (none does without a
    // window manager): it would stay as large as the display.
    if (!fullscreen && wasFullscreen) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    UpdateSizes();
    presentWhole_ = true;
    return true;
}

bool SdlBackend::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

double SdlBackend::FrameTime() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    return seconds < kMaxFrameTime ? seconds : kMaxFrameTime;
}

void SdlBackend::Render(World& world) {
    context_->BeginFrame();
    DrawWorld(world, *context_);
    context_->Flush();
    const int64_t pixels = Present();
    const double presented = Now();
    stats_.Presented(presented, CpuSeconds(), pixels);
    context_->EndFrame();
    pacer_.SetRefreshRate(
        FramePacer::PacedRate(displayRate_, world.application().targetFrameRate()));
    const double until = pacer_.After(presented);
    const double wait = until - Now();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int64_t SdlBackend::Present() {
    const int64_t whole = static_cast<int64_t>(pixelWidth_) * pixelHeight_;
    if (!presentsChanges_) {
        SDL_RenderPresent(renderer_);
        return whole;
    }
    const ChangedAreas& changed = context_->changed();
    if (presentWhole_ || changed.whole()) {
        // Shown whole once it worked; otherwise tried again next frame.
        presentWhole_ = SDL_UpdateWindowSurface(window_) != 0;
        return whole;
    }
    if (changed.empty()) return 0;
    const std::vector<SDL_Rect>& rects = changed.rects();
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        presentWhole_ = true;
    return changed.pixels();
}

bool SdlBackend::Screenshot(World& world, const std::string& path, int width, int height) {
    return SaveScreenshot(world, path, width, height);
}

}  // namespace engine::sdl
