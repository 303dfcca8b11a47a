// Screenshots through the software renderer on a surface.
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SurfaceTarget.h"

namespace engine::sdl {

// Draws a world into an off-screen surface and hands its rows to the PNG writer, and decodes image
// files into textures. The surface target lives between saves and is replaced when the size
// changes.
Screenshots::Screenshots() = default;
// Defined here, where SurfaceTarget is a complete type, as the unique_ptr needs to delete it; the
// header only declares it.
Screenshots::~Screenshots() = default;

bool Screenshots::Save(World& world, const std::string& path, int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("screenshot size must be positive");
        return false;
    }
    if (!target_ || target_->surface()->w != width || target_->surface()->h != height) {
        // Frees the old target before the new one is made, so the two never exist together.
        target_.reset();
        target_ = std::make_unique<SurfaceTarget>(width, height, false);
    }
    if (!target_->ok()) {
        // A target that failed is not kept, so the next call tries afresh even at the same size.
        target_.reset();
        return false;
    }
    target_->Draw(world);
    SDL_Surface* drawn = target_->surface();
    // Steps by pitch, in bytes, since a surface's rows may be longer than width * 4.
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
    // RGBA32 names the byte order R, G, B, A on every machine, so rows can be copied straight into
    // Rgba8 whatever format the file held.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        Log::Error("image not converted: " + std::string(SDL_GetError()));
        return nullptr;
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, because the surface may pad its rows while the vector is packed.
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    bytes + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * sizeof(Rgba8));
    }
    return std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
}

}  // namespace engine::sdl
