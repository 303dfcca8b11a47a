// Our rows of blended, tinted and copied pixels are the very pixels SDL's software blits give,
// for every alpha, on targets with and without alpha of their own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/sdl/PixelRows.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Surface(int width, Uint32 format, const std::vector<Uint32>& pixels) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, format), SDL_FreeSurface);
    std::memcpy(s->pixels, pixels.data(), pixels.size() * sizeof(Uint32));
    return s;
}

std::vector<Uint32> Row(const SDL_Surface* s) {
    const auto* p = static_cast<const Uint32*>(s->pixels);
    return {p, p + s->w};
}

// Every alpha, with the two that are not blended, over random colours; odd lengths leave
// pixels for the path that takes one at a time.
std::vector<Uint32> Sources(std::mt19937& random, int count) {
    std::vector<Uint32> pixels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Uint32 alpha = i < 256 ? static_cast<Uint32>(i) : random() % 2 == 0 ? 0 : 255;
        pixels[static_cast<size_t>(i)] = (alpha << 24) | (random() & 0xFFFFFFu);
    }
    std::shuffle(pixels.begin(), pixels.end(), random);
    return pixels;
}

// SDL's blend of the source row over the target row, tinted by tint.
std::vector<Uint32> SdlBlend(const std::vector<Uint32>& source, const std::vector<Uint32>& under,
                             Uint32 targetFormat, SDL_Color tint = {255, 255, 255, 255}) {
    const int count = static_cast<int>(source.size());
    SurfacePtr from = Surface(count, SDL_PIXELFORMAT_ARGB8888, source);
    SurfacePtr to = Surface(count, targetFormat, under);
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from.get(), tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(from.get(), tint.a);
    EXPECT_EQ(SDL_BlitSurface(from.get(), nullptr, to.get(), nullptr), 0);
    return Row(to.get());
}

// Random target pixels; a target without alpha has its fourth byte zero.
std::vector<Uint32> Targets(std::mt19937& random, size_t count, bool hasAlpha) {
    std::vector<Uint32> pixels(count);
    for (Uint32& p : pixels)
        p = hasAlpha ? static_cast<Uint32>(random()) : random() & 0xFFFFFFu;
    return pixels;
}

struct TargetFormat {
    Uint32 format;
    bool hasAlpha;
};

void PrintTo(const TargetFormat& c, std::ostream* os) {
    *os << (c.hasAlpha ? "with alpha" : "without alpha");
}

class PixelRowsTest : public ::testing::TestWithParam<TargetFormat> {};

// Long runs of clear and of opaque pixels, which whole groups of pixels pass over or copy.
std::vector<Uint32> Runs(std::mt19937& random) {
    std::vector<Uint32> pixels;
    for (const Uint32 alpha : {0u, 255u, 128u, 255u, 0u})
        for (int i = 0; i < 37; ++i)
            pixels.push_back((alpha << 24) | (random() & 0xFFFFFFu));
    return pixels;
}

TEST_P(PixelRowsTest, BlendingGivesSdlsPixels) {
    if (!engine::sdl::BlendsAsSdl()) GTEST_SKIP() << "SDL blends by other arithmetic here";
    std::mt19937 random(7);
    for (int count : {1, 3, 4, 7, 301, 1027, 0}) {
        // 0: the runs
        const std::vector<Uint32> source = count > 0 ? Sources(random, count) : Runs(random);
        count = static_cast<int>(source.size());
        const std::vector<Uint32> under = Targets(random, source.size(), GetParam().hasAlpha);
        std::vector<Uint32> ours = under;
        engine::sdl::BlendRow(ours.data(), source.data(), count);
        EXPECT_EQ(ours, SdlBlend(source, under, GetParam().format)) << count << " pixels";
    }
}

// Tinted by alpha, by colour and by both, the tint's channels each at the edges of their range.
TEST_P(PixelRowsTest, TintedBlendingGivesSdlsPixels) {
    if (!engine::sdl::TintsAsSdl()) GTEST_SKIP() << "SDL blends tinted copies otherwise here";
    std::mt19937 random(13);
    const SDL_Color tints[] = {{255, 255, 255, 102}, {255, 226, 122, 129}, {10, 200, 255, 255},
                               {0, 0, 0, 1},         {255, 255, 255, 254}, {1, 254, 128, 37}};
    for (const SDL_Color& tint : tints) {
        for (int count : {1, 6, 517}) {
            const std::vector<Uint32> source = Sources(random, count);
            const std::vector<Uint32> under = Targets(random, source.size(), GetParam().hasAlpha);
            std::vector<Uint32> ours = under;
            engine::sdl::BlendRowTinted(ours.data(), source.data(), count, tint,
                                        GetParam().hasAlpha);
            EXPECT_EQ(ours, SdlBlend(source, under, GetParam().format, tint))
                << count << " pixels, tint " << int{tint.r} << " " << int{tint.g} << " "
                << int{tint.b} << " " << int{tint.a};
        }
    }
}

TEST_P(PixelRowsTest, CopyingGivesSdlsPixels) {
    std::mt19937 random(11);
    const std::vector<Uint32> source = Sources(random, 333);
    SurfacePtr from = Surface(333, SDL_PIXELFORMAT_ARGB8888, source);
    SurfacePtr sdl = Surface(333, GetParam().format, std::vector<Uint32>(333, 0x12345678u));
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    ASSERT_EQ(SDL_BlitSurface(from.get(), nullptr, sdl.get(), nullptr), 0);

    std::vector<Uint32> ours(333, 0x12345678u);
    engine::sdl::CopyRow(ours.data(), source.data(), 333, GetParam().hasAlpha);
    EXPECT_EQ(ours, Row(sdl.get()));
}

INSTANTIATE_TEST_SUITE_P(Targets, PixelRowsTest,
                         ::testing::Values(TargetFormat{SDL_PIXELFORMAT_RGB888, false},
                                           TargetFormat{SDL_PIXELFORMAT_ARGB8888, true}),
                         [](const auto& info) {
                             return info.param.hasAlpha ? "WithAlpha" : "WithoutAlpha";
                         });

}  // namespace
