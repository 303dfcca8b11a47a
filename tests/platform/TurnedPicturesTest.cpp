// A turned copy drawn from its picture must give the very pixels SDL's software renderer gives
// when it turns the copy itself, and pictures are kept only while they are drawn.
#include "platform/sdl/TurnedPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/SoftwareTarget.h"

namespace engine::sdl {
namespace {

// Sets a copy turned by SDL_RenderCopyExF against the picture TurnedPictures gives for the same
// request, laid down by a plain SDL_RenderCopy, and demands identical pixels. Shape makes the same
// source texture for either canvas. The other tests check which requests share a picture, which
// get none and are left to the renderer, and when an unused picture is dropped. A request is told
// apart by its source, number and angle, but not by its place on the target.
constexpr int kWidth = 80;
constexpr int kHeight = 64;
constexpr int kSourceWidth = 23;
constexpr int kSourceHeight = 31;

// Both ways draw on one of these.
struct Canvas : testing_support::Canvas {
    Canvas() : testing_support::Canvas(kWidth, kHeight) {}
};

// A soft-edged shape whose texels all differ, so a texel taken from a wrong place or a
// mirror the wrong way shows. access: how the texture is made (a static upload, or a target
// as the drawn-size copies are).
SDL_Texture* Shape(SDL_Renderer* renderer, int access) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < kSourceHeight; ++y) {
        for (int x = 0; x < kSourceWidth; ++x) {
            // The disc is centred on texel (11, 13): column 11 is the middle of 0 to 22, but row
            // 13 lies above the middle row 15. A vertical mirror therefore moves the outline,
            // while a horizontal one shows in the colours alone.
            const int dx = x - 11;
            const int dy = y - 13;
            const int d = dx * dx + dy * dy;
            const Uint32 a = d < 100 ? 255 : d < 150 ? 140 : 0;
            pixels.push_back((a << 24) | (Uint32(10 * x) << 16) | (Uint32(255 - 8 * y) << 8) |
                             Uint32(7 * (x + y)));
        }
    }
    SDL_Texture* upload = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, kSourceWidth, kSourceHeight);
    SDL_UpdateTexture(upload, nullptr, pixels.data(), kSourceWidth * 4);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
    // Either way the caller gets one texture and has to destroy it.
    if (access == SDL_TEXTUREACCESS_STATIC) return upload;
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, kSourceWidth, kSourceHeight);
    SDL_SetRenderTarget(renderer, target);
    // Blending would mix the half-transparent edge with whatever the new target holds; without it
    // the texels arrive with their colours and alpha as uploaded.
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, upload, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(upload);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    return target;
}

// One turned copy, filled in by position, so the order of the fields matters. centre is measured
// from the top-left corner of target, as SDL_RenderCopyExF takes it, so {11.5, 15.5} is the middle
// of a 23 by 31 copy.
struct Case {
    SDL_FRect target;
    double angle;
    SDL_FPoint centre;
    SDL_RendererFlip flip;
    SDL_Color tint;
    int access;
};

TEST(TurnedPictures, APictureGivesThePixelsOfTheRenderersOwnTurn) {
    const SDL_Color white{255, 255, 255, 255};
    // The third case is 23.9 by 31.4, with whole parts equal to the source's 23 by 31; it must
    // still get a picture, unlike the 30 wide copy refused in the last test.
    const Case cases[] = {
        {{20.0f, 15.0f, 23.0f, 31.0f},
         17.5,
         {11.5f, 15.5f},
         SDL_FLIP_NONE,
         white,
         SDL_TEXTUREACCESS_STATIC},
        {{30.7f, 20.2f, 23.0f, 31.0f},
         -63.25,
         {11.5f, 15.5f},
         SDL_FLIP_NONE,
         white,
         SDL_TEXTUREACCESS_TARGET},
        {{10.3f, 8.9f, 23.9f, 31.4f},
         201.0,
         {4.0f, 28.0f},
         SDL_FLIP_HORIZONTAL,
         {200, 120, 60, 180},
         SDL_TEXTUREACCESS_STATIC},
        {{40.0f, 30.0f, 23.0f, 31.0f},
         333.3,
         {11.0f, 2.0f},
         SDL_FLIP_VERTICAL,
         white,
         SDL_TEXTUREACCESS_TARGET},
        // Partly off the target.
        {{-9.5f, 44.0f, 23.0f, 31.0f},
         95.0,
         {11.5f, 15.5f},
         SDL_FLIP_NONE,
         white,
         SDL_TEXTUREACCESS_STATIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " flip " << c.flip);
        Canvas direct;
        Canvas pictured;
        ASSERT_TRUE(direct.renderer && pictured.renderer);
        // A texture works only with the renderer that made it, so each canvas gets a Shape of its
        // own.
        SDL_Texture* own = Shape(direct.renderer.get(), c.access);
        SDL_SetTextureColorMod(own, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(own, c.tint.a);
        SDL_RenderCopyExF(direct.renderer.get(), own, nullptr, &c.target, c.angle, &c.centre,
                          c.flip);
        SDL_RenderFlush(direct.renderer.get());

        // This source stays untinted: the tint goes on the picture's texture below, while the
        // direct way tints its source before the turn. Both must come to the same pixels.
        SDL_Texture* source = Shape(pictured.renderer.get(), c.access);
        TurnedPictures pictures(pictured.renderer.get());
        const Picture p = pictures.Get(source, 5, {0, 0, kSourceWidth, kSourceHeight}, c.target,
                                       c.angle, c.centre, c.flip);
        ASSERT_NE(p.texture, nullptr);
        // Outside its visible part every pixel of the picture is fully transparent, and that
        // part is the round shape's, inside the turned rectangle's box.
        ASSERT_TRUE(p.pixels);
        EXPECT_TRUE(SDL_HasIntersection(&p.visible, &p.at));
        EXPECT_LT(p.visible.w * p.visible.h, p.at.w * p.at.h);
        for (int y = 0; y < p.at.h; ++y) {
            for (int x = 0; x < p.at.w; ++x) {
                // Goes from the picture's own pixels to the target's, since visible is given in
                // target coordinates, like at.
                const SDL_Point at{p.at.x + x, p.at.y + y};
                if (SDL_PointInRect(&at, &p.visible)) continue;
                // pixels is stored row by row, at.w to a row, with alpha in the top byte. ASSERT
                // stops at the first bad pixel instead of reporting a whole area of them.
                ASSERT_EQ((*p.pixels)[static_cast<size_t>(y * p.at.w + x)] >> 24, 0u)
                    << "at " << at.x << ", " << at.y;
            }
        }
        SDL_SetTextureColorMod(p.texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(p.texture, c.tint.a);
        SDL_RenderCopy(pictured.renderer.get(), p.texture, nullptr, &p.at);
        SDL_RenderFlush(pictured.renderer.get());

        const Canvas empty;
        // Guards the equality below, which two blank canvases would also pass.
        EXPECT_GT(testing_support::Compare(direct.surface.get(), empty.surface.get()).pixels, 150)
            << "the case draws nothing";
        EXPECT_EQ(testing_support::Compare(direct.surface.get(), pictured.surface.get()).pixels, 0);
        SDL_DestroyTexture(own);
        SDL_DestroyTexture(source);
    }
}

// One picture serves a copy wherever it is placed: moved, it is the same picture, laid where
// the renderer's own turn falls, with its pixels.
TEST(TurnedPictures, AMovedCopyDrawsTheSamePictureAtItsNewPlace) {
    const SDL_FPoint centre{11.5f, 15.5f};
    const double angle = 23.0;
    Canvas pictured;
    ASSERT_TRUE(pictured.renderer);
    SDL_Texture* source = Shape(pictured.renderer.get(), SDL_TEXTUREACCESS_STATIC);
    TurnedPictures pictures(pictured.renderer.get());
    const SDL_Rect whole{0, 0, kSourceWidth, kSourceHeight};
    const Picture first =
        pictures.Get(source, 5, whole, {12.4f, 9.8f, 23.0f, 31.0f}, angle, centre, SDL_FLIP_NONE);
    ASSERT_NE(first.texture, nullptr);
    const SDL_FRect moved{41.9f, 20.1f, 23.0f, 31.0f};
    const Picture again = pictures.Get(source, 5, whole, moved, angle, centre, SDL_FLIP_NONE);
    EXPECT_EQ(again.contentKey, first.contentKey);
    // Position is no part of the key, so the second request adds no picture.
    EXPECT_EQ(pictures.size(), 1u);
    // The copy moves 29.5 right and 10.3 down, but the picture moves by the difference of the
    // whole parts: 41 - 12 = 29 and 20 - 9 = 11.
    EXPECT_EQ(again.at.x - first.at.x, 41 - 12);
    EXPECT_EQ(again.at.y - first.at.y, 20 - 9);
    SDL_RenderCopy(pictured.renderer.get(), again.texture, nullptr, &again.at);
    SDL_RenderFlush(pictured.renderer.get());

    Canvas direct;
    ASSERT_TRUE(direct.renderer);
    SDL_Texture* own = Shape(direct.renderer.get(), SDL_TEXTUREACCESS_STATIC);
    SDL_RenderCopyExF(direct.renderer.get(), own, nullptr, &moved, angle, &centre, SDL_FLIP_NONE);
    SDL_RenderFlush(direct.renderer.get());
    EXPECT_EQ(testing_support::Compare(direct.surface.get(), pictured.surface.get()).pixels, 0);
    SDL_DestroyTexture(own);
    SDL_DestroyTexture(source);
}

TEST(TurnedPictures, OtherCopiesAreLeftToTheRendererAndPicturesGoWhenNotDrawn) {
    Canvas canvas;
    ASSERT_TRUE(canvas.renderer);
    SDL_Texture* source = Shape(canvas.renderer.get(), SDL_TEXTUREACCESS_STATIC);
    TurnedPictures pictures(canvas.renderer.get());
    const SDL_Rect whole{0, 0, kSourceWidth, kSourceHeight};
    const SDL_FRect at{20.0f, 15.0f, 23.0f, 31.0f};
    const SDL_FPoint centre{11.5f, 15.5f};

    // Scaled, a part, a quarter turn, far away, unsmoothed: the renderer's own way.
    EXPECT_EQ(
        pictures.Get(source, 1, whole, {20.0f, 15.0f, 30.0f, 31.0f}, 30.0, centre, SDL_FLIP_NONE)
            .texture,
        nullptr);
    // Source part and target are both 22 by 31, so nothing is scaled; the copy is refused for
    // leaving out the source's first column.
    EXPECT_EQ(pictures
                  .Get(source, 1, {1, 0, 22, 31}, {20.0f, 15.0f, 22.0f, 31.0f}, 30.0, centre,
                       SDL_FLIP_NONE)
                  .texture,
              nullptr);
    EXPECT_EQ(pictures.Get(source, 1, whole, at, -90.0, centre, SDL_FLIP_NONE).texture, nullptr);
    EXPECT_EQ(
        pictures.Get(source, 1, whole, {3e12f, -4e12f, 23.0f, 31.0f}, 30.0, centre, SDL_FLIP_NONE)
            .texture,
        nullptr);
    SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
    EXPECT_EQ(pictures.Get(source, 1, whole, at, 30.0, centre, SDL_FLIP_NONE).texture, nullptr);
    // The scale mode is state of the texture, so it has to go back to linear before the requests
    // below, or they would get no picture either.
    SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);

    const Picture first = pictures.Get(source, 1, whole, at, 30.0, centre, SDL_FLIP_NONE);
    ASSERT_NE(first.texture, nullptr);
    pictures.EndFrame();
    EXPECT_EQ(pictures.Get(source, 1, whole, at, 30.0, centre, SDL_FLIP_NONE).contentKey,
              first.contentKey);
    EXPECT_NE(pictures.Get(source, 1, whole, at, 30.5, centre, SDL_FLIP_NONE).contentKey,
              first.contentKey);
    EXPECT_NE(pictures.Get(source, 2, whole, at, 30.0, centre, SDL_FLIP_NONE).contentKey,
              first.contentKey);
    // Counts angles 30 and 30.5 under number 1 and angle 30 under number 2. The refused requests
    // above left nothing behind.
    EXPECT_EQ(pictures.size(), 3u);
    // After kKeepFrames + 1 ends of frame without a request, both pictures at angle 30 must be
    // gone; the one at 30.5 is asked for in every pass and stays.
    for (uint64_t i = 0; i <= TurnedPictures::kKeepFrames; ++i) {
        pictures.EndFrame();
        pictures.Get(source, 1, whole, at, 30.5, centre, SDL_FLIP_NONE);
    }
    EXPECT_EQ(pictures.size(), 1u);
    SDL_DestroyTexture(source);
}

}  // namespace
}  // namespace engine::sdl
