// A few faces serve every size and outline: a face set to another size draws exactly what a
// face opened at that size draws, and no more faces stay open than the limit.
#include "platform/sdl/Fonts.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The run's pixels as SDL_ttf renders them in ARGB8888, with its size.
struct Rendered {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;
};

Rendered Render(TTF_Font* font, const char* text) {
    Rendered out;
    if (font == nullptr) return out;
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text, SDL_Color{250, 220, 120, 255}),
                        SDL_FreeSurface);
    if (!rendered) return out;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                    SDL_FreeSurface);
    if (!argb) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                    static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    return out;
}

// Sizes and outlines in an order that makes the faces change size and outline both ways.
const std::vector<std::pair<int, int>> kRequests = {{30, 0}, {30, 2}, {15, 0}, {15, 2},
                                                    {76, 3}, {15, 0}, {30, 0}, {67, 6},
                                                    {30, 2}, {12, 0}, {76, 0}, {15, 1}};

TEST(Fonts, AFaceSetToAnotherSizeDrawsWhatOneOpenedAtItDraws) {
    Fonts shared;
    ASSERT_TRUE(shared.ok());
    for (const auto& [size, outline] : kRequests) {
        const Rendered reused = Render(shared.Get(size, outline), "Merge 2048, x3!");
        Fonts fresh;
        const Rendered opened = Render(fresh.Get(size, outline), "Merge 2048, x3!");
        ASSERT_GT(opened.width, 0);
        EXPECT_EQ(reused.width, opened.width) << size << " outline " << outline;
        EXPECT_EQ(reused.height, opened.height) << size << " outline " << outline;
        EXPECT_TRUE(reused.pixels == opened.pixels) << size << " outline " << outline;
        EXPECT_LE(shared.openFaces(), Fonts::kOpenFaces);
    }
}

TEST(Fonts, MetricsAreThoseOfAFaceOpenedAtTheSize) {
    Fonts shared;
    ASSERT_TRUE(shared.ok());
    for (const auto& [size, outline] : kRequests) {
        // An outline asked for in between leaves a size's metrics as they were.
        shared.Get(size + 1, outline);
        const Fonts::Metrics kept = shared.MetricsAt(size);
        Fonts fresh;
        TTF_Font* opened = fresh.Get(size);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(kept.ascent, TTF_FontAscent(opened)) << size;
        EXPECT_EQ(kept.lineSkip, TTF_FontLineSkip(opened)) << size;
    }
}

}  // namespace
}  // namespace engine::sdl
