// Texts are rendered in their colours, so translucent ones must come out as a tinted white
// text would: every pixel's alpha scaled by the colour's.
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/Fonts.h"

namespace engine::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The alpha of every texel of a texture, copied out unblended.
std::vector<int> Alphas(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture) {
    SDL_FillRect(target, nullptr, 0);
    // Without blending, the copy writes each texel's own alpha into the target instead of mixing
    // it with what is there.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Drawn at its own size, so one target pixel is one texel. The texture must fit in the target,
    // because the loops below read w by h pixels from it.
    const SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    // SDL may queue draw calls; the target's pixels can be read only once they have been carried
    // out.
    SDL_RenderFlush(renderer);
    std::vector<int> alphas;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < w; ++x)
            alphas.push_back(static_cast<int>(row[x] >> 24));
    }
    return alphas;
}

TEST(TextCache, ATranslucentColourScalesTheGlyphsCoverage) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888),
                      SDL_FreeSurface);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the cache and the fonts before the renderer that the cache draws
        // with is destroyed.
        Fonts fonts;
        ASSERT_TRUE(fonts.ok());
        TextCache texts(renderer, fonts);
        const SDL_Color dark{20, 24, 38, 255};
        const TextCache::Image* opaque = texts.Get("2048", 30, 2, {255, 226, 122, 255}, dark);
        ASSERT_NE(opaque, nullptr);
        // The alphas are copied out before the next Get, so the opaque image is not needed again
        // after that.
        const std::vector<int> fill = Alphas(renderer, target.get(), opaque->fill);
        const std::vector<int> outline = Alphas(renderer, target.get(), opaque->outline);
        for (Uint8 alpha : {Uint8{230}, Uint8{128}, Uint8{1}}) {
            const TextCache::Image* faded =
                texts.Get("2048", 30, 2, {255, 226, 122, alpha}, {20, 24, 38, alpha});
            ASSERT_NE(faded, nullptr);
            const std::vector<int> fadedFill = Alphas(renderer, target.get(), faded->fill);
            const std::vector<int> fadedOutline = Alphas(renderer, target.get(), faded->outline);
            // The loops below index both lists by the opaque one's size, so a different size has
            // to stop the test here.
            ASSERT_EQ(fadedFill.size(), fill.size());
            ASSERT_EQ(fadedOutline.size(), outline.size());
            int worst = 0;
            // The expected value is a whole-number division that drops the remainder: coverage 200
            // at alpha 128 gives 25600 / 255 = 100. At alpha 1 only fully covered pixels keep a 1,
            // and the rest become 0.
            for (size_t i = 0; i < fill.size(); ++i)
                worst = std::max(worst, std::abs(fadedFill[i] - fill[i] * alpha / 255));
            for (size_t i = 0; i < outline.size(); ++i)
                worst = std::max(worst, std::abs(fadedOutline[i] - outline[i] * alpha / 255));
            // No rounding slack is allowed: one pixel off by one fails.
            EXPECT_EQ(worst, 0) << "alpha " << int{alpha};
        }
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine::sdl
