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

}  // namespace
}  // namespace engine::sdl
