// Drawing a world on a surface through SDL's software renderer.
#include "platform/sdl/SurfaceTarget.h"

#include <string>

#include "platform/DrawPass.h"
#include "platform/Log.h"

namespace engine::sdl {

// Builds surface, renderer and context, each on the one before, and stops at the first failure, so
// a context exists only when all three do. Draw therefore tests the context alone, while the
// destructor tests each pointer and takes them down in reverse.
SurfaceTarget::SurfaceTarget(int width, int height, bool retained, Uint32 format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (surface_ == nullptr) {
        Log::Error(std::string("drawing surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        Log::Error(std::string("software renderer: ") + SDL_GetError());
        return;
    }
    context_ = std::make_unique<SdlDrawContext>(renderer_, retained, surface_);
}

SurfaceTarget::~SurfaceTarget() {
    // The context's textures go before their renderer.
    context_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    // Last, because the software renderer draws straight into this surface's pixels.
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void SurfaceTarget::Draw(World& world) {
    if (!context_) return;
    context_->BeginFrame();
    DrawWorld(world, *context_);
    // The surface holds the new frame from here on.
    context_->Flush();
    context_->EndFrame();
}

}  // namespace engine::sdl
