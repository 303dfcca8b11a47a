// A software renderer over a surface, drawing a world as the window or a screenshot does, and
// the comparison of two drawn pictures.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/sdl/ChangedAreas.h"
#include "platform/sdl/SurfaceTarget.h"

namespace testing_support {

// retained: drawn frame after frame on the same surface, as the window draws.
using SoftwareTarget = engine::sdl::SurfaceTarget;

// A software renderer over a surface in a window's pixel format, cleared to one opaque colour:
// what the drawing tests draw on both ways before they compare.
struct Canvas {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

    Canvas(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr,
                   SDL_DestroyRenderer) {
        if (!renderer) return;
        SDL_SetRenderDrawColor(renderer.get(), 30, 60, 120, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderFlush(renderer.get());
    }

    SurfacePtr surface;
    RendererPtr renderer;
};

// What a display shows of a target that is sent only the places each frame changed: it starts
// out showing none of what was drawn.
struct PresentedCopy {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    explicit PresentedCopy(const SDL_Surface* drawn)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h, 32, drawn->format->format),
                  SDL_FreeSurface) {
        if (surface) SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
    }

    // Sends the places changed from what was drawn, both 32-bit and of the same size.
    void Present(const SDL_Surface* drawn, const engine::sdl::ChangedAreas& changed) {
        for (const SDL_Rect& r : changed.rects()) {
            for (int y = r.y; y < r.y + r.h; ++y) {
                std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + r.x * 4,
                            static_cast<const uint8_t*>(drawn->pixels) + y * drawn->pitch + r.x * 4,
                            static_cast<size_t>(r.w) * 4);
            }
        }
    }

    SurfacePtr surface;
};

struct PictureDifference {
    int pixels = 0;   // pixels that differ in any channel
    int largest = 0;  // the largest difference of one channel
};

// Both surfaces are 32-bit and of the same size.
inline PictureDifference Compare(SDL_Surface* a, SDL_Surface* b) {
    PictureDifference d;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            // The three colour channels; the fourth is not shown.
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int{pa[x * 4 + c]} - int{pb[x * 4 + c]}));
            if (worst > 0) ++d.pixels;
            d.largest = std::max(d.largest, worst);
        }
    }
    return d;
}

}  // namespace testing_support
