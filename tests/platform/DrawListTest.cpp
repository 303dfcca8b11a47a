// A texture of one colour is drawn as a filled rectangle: it must cover the pixels the copy
// covers, in the colour the copy gives them.
#include "platform/sdl/DrawList.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/SoftwareTarget.h"

namespace engine::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// Draws the same rectangle twice through DrawList, once as a fill and once as a stretched copy of
// a white texture, and compares the pictures. Each way has its own surface and software renderer,
// so neither can affect the other, and both start from the same background.
SurfacePtr Surface() {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888),
                      SDL_FreeSurface);
}

TEST(DrawList, AFillCoversThePixelsOfACopyOfAOneColourTexture) {
    // Whole and fractional positions, one place past the left and top edges and one past the right
    // and bottom, where rounding and clipping could differ.
    const SDL_FRect places[] = {{3.0f, 4.0f, 20.0f, 10.0f},
                                {2.5f, 7.25f, 30.6f, 12.8f},
                                {-5.3f, -2.7f, 40.9f, 30.2f},
                                {40.2f, 30.9f, 40.0f, 40.0f}};
    const SDL_Color colours[] = {{5, 8, 26, 153}, {255, 226, 122, 255}, {200, 40, 90, 1}};
    for (const SDL_FRect& place : places) {
        for (const SDL_Color& colour : colours) {
            SurfacePtr filled = Surface();
            SurfacePtr copied = Surface();
            ASSERT_TRUE(filled && copied);
            // Declared after the surfaces, so the renderers are destroyed before the surfaces they
            // draw on.
            RendererPtr fill(SDL_CreateSoftwareRenderer(filled.get()), SDL_DestroyRenderer);
            RendererPtr copy(SDL_CreateSoftwareRenderer(copied.get()), SDL_DestroyRenderer);
            ASSERT_TRUE(fill && copy);
            SDL_Texture* white = SDL_CreateTexture(copy.get(), SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STATIC, 1, 1);
            ASSERT_NE(white, nullptr);
            // Opaque white, so the tint alone decides the copy's colour and alpha.
            const Uint32 texel = 0xFFFFFFFFu;
            SDL_UpdateTexture(white, nullptr, &texel, 4);

            DrawList byFill;
            byFill.Reset(64, 48, {90, 140, 200, 255});
            byFill.Fill(place, colour);
            byFill.DrawAll(fill.get());
            // SDL may queue drawing commands; flushing carries them out before the pixels are
            // compared.
            SDL_RenderFlush(fill.get());
            DrawList byCopy;
            byCopy.Reset(64, 48, {90, 140, 200, 255});
            byCopy.Copy(white, NewContentKey(), {0, 0, 1, 1}, place, 0.0, SDL_FLIP_NONE, colour);
            byCopy.DrawAll(copy.get());
            SDL_RenderFlush(copy.get());

            const testing_support::PictureDifference d =
                testing_support::Compare(filled.get(), copied.get());
            EXPECT_LE(d.largest, 1)
                << "at " << place.x << "," << place.y << " alpha " << int{colour.a};
            // Must happen while its renderer is alive, since destroying a renderer frees its
            // textures as well.
            SDL_DestroyTexture(white);
        }
    }
}

}  // namespace
}  // namespace engine::sdl
