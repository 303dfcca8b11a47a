// Telling OpenGL drivers that rasterise on the CPU from those of a GPU.
#include "platform/sdl/SoftwareGl.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(SoftwareGl, CpuRasterisersAreKnownByTheirDriverNames) {
    EXPECT_TRUE(IsSoftwareGlRendererName("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareGlRendererName("softpipe"));
    EXPECT_TRUE(IsSoftwareGlRendererName("Mesa X11 Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareGlRendererName("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsSoftwareGlRendererName("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(IsSoftwareGlRendererName(""));
}

// The check presents frames, so it must leave alone every renderer it does not apply to.
TEST(SoftwareGl, OnlyOpenGlOnACpuRasteriserIsAskedWhetherItKeepsItsFrame) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0xFF336699u);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(DrawsThroughSoftwareGl(renderer));
    EXPECT_FALSE(KeepsPresentedFrame(renderer));
    EXPECT_EQ(static_cast<const Uint32*>(surface->pixels)[0], 0xFF336699u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine::sdl
