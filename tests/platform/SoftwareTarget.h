// A software renderer over a surface, drawing a world as the window or a screenshot does, and
// the comparison of two drawn pictures.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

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
