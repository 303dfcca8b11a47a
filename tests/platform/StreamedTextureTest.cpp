// On a software renderer the texels kept of a streaming texture are the pixels the renderer
// draws from: one copy, which a later write changes for both.
#include "platform/sdl/StreamedTexture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void FillWith(SDL_Texture* texture, Uint32 colour, std::optional<Texels>* kept, bool keep) {
    *kept = WriteStreamed(texture, keep, [colour](Uint32* rows, int pitch) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                rows[y * pitch + x] = colour + static_cast<Uint32>(y * 4 + x);
    });
}

TEST(StreamedTexture, KeptTexelsAreWhatTheSoftwareRendererDraws) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888),
                      SDL_FreeSurface);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = CreateStreamed(renderer, 4, 3);
    ASSERT_NE(texture, nullptr);
    std::optional<Texels> first;
    FillWith(texture, 0xFF102030u, &first, true);
    ASSERT_TRUE(first.has_value());
    ASSERT_NE(first->pixels, nullptr);
    EXPECT_EQ(first->pixels[2 * first->pitch + 3], 0xFF102030u + 11);
    // Written again, the texels kept before show the new pixels, and so does a copy drawn.
    std::optional<Texels> second;
    FillWith(texture, 0xFF405060u, &second, true);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->pixels, first->pixels);
    EXPECT_EQ(first->pixels[1 * first->pitch + 2], 0xFF405060u + 6);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    for (int y = 0; y < 3; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(row[x], first->pixels[y * first->pitch + x]) << x << "," << y;
    }
    // Not kept, nothing is pointed at; a texture that is not streaming is not written.
    std::optional<Texels> unkept;
    FillWith(texture, 0xFF000000u, &unkept, false);
    ASSERT_TRUE(unkept.has_value());
    EXPECT_EQ(unkept->pixels, nullptr);
    SDL_Texture* fixed =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 3);
    std::optional<Texels> refused;
    FillWith(fixed, 0xFF000000u, &refused, true);
    EXPECT_FALSE(refused.has_value());
    SDL_DestroyTexture(fixed);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine::sdl
