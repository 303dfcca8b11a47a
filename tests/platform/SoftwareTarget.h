// A software renderer over a surface, drawing a world as the window or a screenshot does, and
// the comparison of two drawn pictures.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/SurfaceTarget.h"

namespace testing_support {

// retained: drawn frame after frame on the same surface, as the window draws.
using SoftwareTarget = engine::sdl::SurfaceTarget;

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
