// A software renderer over a surface of its own, drawing a world as the window draws it:
// screenshots, and the tests and benchmarks of drawing.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/SdlDrawContext.h"

namespace engine {
class World;
}

namespace engine::sdl {

class SurfaceTarget {
public:
    // retained: drawn frame after frame on the same surface, keeping what stays the same (see
    // SdlDrawContext). Without a surface or renderer (logged), ok() is false and Draw does
    // nothing.
    SurfaceTarget(int width, int height, bool retained, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    bool ok() const { return context_ != nullptr; }
    // One frame of the world through its main camera.
    void Draw(World& world);
    SDL_Surface* surface() { return surface_; }
    SdlDrawContext& context() { return *context_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawContext> context_;
};

}  // namespace engine::sdl
