// Screenshots through the software renderer on a surface.
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/DrawPass.h"
#include "platform/Log.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SdlDrawContext.h"

namespace engine::sdl {

Screenshots::Screenshots() = default;

Screenshots::~Screenshots() {
    // The context's textures go before their renderer.
    context_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

bool Screenshots::Prepare(int width, int height) {
    if (surface_ != nullptr && surface_->w == width && surface_->h == height) return true;
    context_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        Log::Error(std::string("screenshot surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        Log::Error(std::string("screenshot renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    context_ = std::make_unique<SdlDrawContext>(renderer_);
    return true;
}

bool Screenshots::Save(World& world, const std::string& path, int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("screenshot size must be positive");
        return false;
    }
    if (!Prepare(width, height)) return false;
    context_->BeginFrame();
    DrawWorld(world, *context_);
    context_->Flush();
    context_->EndFrame();
    SDL_Surface* drawn = surface_;
    const auto row = [drawn](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(drawn->pixels) +
                                                 static_cast<ptrdiff_t>(y) * drawn->pitch);
    };
    std::string error;
    if (!WritePng(path, width, height, row, &error)) {
        Log::Error("screenshot not written to " + path + ": " + error);
        return false;
    }
    return true;
}

bool SaveScreenshot(World& world, const std::string& path, int width, int height) {
    return Screenshots().Save(world, path, width, height);
}

std::shared_ptr<Texture> ReadImage(const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                    SDL_FreeSurface);
    if (!loaded) {
        Log::Error("image not read from " + path + ": " + IMG_GetError());
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        Log::Error("image not converted: " + std::string(SDL_GetError()));
        return nullptr;
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    bytes + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * sizeof(Rgba8));
    }
    return std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
}

}  // namespace engine::sdl
