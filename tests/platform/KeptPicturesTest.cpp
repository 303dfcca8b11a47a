// Pictures are kept while drawn and freed after; a freed picture's texture, made again for a
// new picture of its size, shows the new picture's pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/SoftwareTarget.h"
#include "platform/sdl/Picture.h"

namespace {

using engine::sdl::KeptPictures;
using engine::sdl::Picture;
using testing_support::Canvas;

Uint32 DrawnCorner(Canvas& canvas, const Picture& picture) {
    SDL_RenderCopy(canvas.renderer.get(), picture.texture, nullptr, nullptr);
    SDL_RenderFlush(canvas.renderer.get());
    return *static_cast<const Uint32*>(canvas.surface->pixels) & 0xFFFFFFu;
}

TEST(KeptPictures, FreedTexturesServeNewPicturesOfTheirSize) {
    Canvas canvas(8, 8);
    ASSERT_TRUE(canvas.renderer);
    KeptPictures kept(canvas.renderer.get(), 1);
    const SDL_Rect at{0, 0, 8, 8};
    const Picture red = kept.Make(1, std::vector<Uint32>(64, 0xFFFF0000u), at);
    ASSERT_NE(red.texture, nullptr);
    EXPECT_EQ(DrawnCorner(canvas, red), 0xFF0000u);

    // Drawn in the next frame it stays; undrawn for two frames it is gone.
    kept.EndFrame();
    EXPECT_NE(kept.Find(1), nullptr);
    kept.EndFrame();
    kept.EndFrame();
    EXPECT_EQ(kept.Find(1), nullptr);

    const Picture blue = kept.Make(2, std::vector<Uint32>(64, 0xFF0000FFu), at);
    EXPECT_EQ(blue.texture, red.texture);
    EXPECT_NE(blue.contentKey, red.contentKey);
    EXPECT_EQ(DrawnCorner(canvas, blue), 0x0000FFu);
    ASSERT_TRUE(blue.pixels);
    EXPECT_EQ(blue.pixels->front(), 0xFF0000FFu);

    // A picture of another size gets a texture of its own.
    const Picture small = kept.Make(3, std::vector<Uint32>(4, 0xFF00FF00u), SDL_Rect{0, 0, 2, 2});
    EXPECT_NE(small.texture, blue.texture);
}

}  // namespace
