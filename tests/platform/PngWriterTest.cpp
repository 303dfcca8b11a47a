// PNG files as written read back pixel for pixel, tall images (compressed in bands) too, and
// files that cannot be written are reported.
#include "platform/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/Screenshot.h"

namespace engine {
namespace {

// A pattern with smooth runs, hard edges and noise, so every filter and block kind is used.
uint32_t PixelAt(int x, int y) {
    const uint32_t noise = static_cast<uint32_t>(x * 2654435761u ^ y * 40503u) >> 8;
    const uint32_t r = static_cast<uint32_t>(x * 255 / 97) & 0xff;
    const uint32_t g = (y % 50 < 25) ? 0x20 : 0xe0;
    const uint32_t b = (x + y) % 7 == 0 ? noise & 0xff : 0x80;
    return 0x7f000000u | (r << 16) | (g << 8) | b;
}

TEST(PngWriter, ImagesReadBackExactly) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {97, 3}, {33, 700}}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<size_t>(y * w + x)] = PixelAt(x, y);
        const std::string path = ::testing::TempDir() + "twofold_png_" + std::to_string(w) + "x" +
                                 std::to_string(h) + ".png";
        std::string error;
        ASSERT_TRUE(WritePng(
            path, w, h, [&](int y) { return &pixels[static_cast<size_t>(y * w)]; }, &error))
            << error;
        const auto image = sdl::ReadImage(path);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width(), w);
        ASSERT_EQ(image->height(), h);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = PixelAt(x, y);
                // The alpha byte is not written: the image is opaque.
                const Rgba8 expected{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p), 255};
                if (!(image->Pixel(x, y) == expected)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
        std::filesystem::remove(path);
    }
}

TEST(PngWriter, FilesThatCannotBeWrittenAreReported) {
    // Noise does not compress, so the file is far larger than stdio's buffer.
    std::vector<uint32_t> noise(256 * 256);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint32_t>(i * 2654435761u);
    struct Case {
        const char* path;
        const char* expected;
    };
    std::vector<Case> cases{{"/nonexistent-dir/twofold.png", "cannot open the file"}};
    // A full disk: every write fails.
    if (std::filesystem::exists("/dev/full"))
        cases.push_back({"/dev/full", "the file could not be written in full"});
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WritePng(
            c.path, 256, 256, [&](int y) { return &noise[static_cast<size_t>(y) * 256]; }, &error))
            << c.path;
        EXPECT_EQ(error, c.expected) << c.path;
    }
}

}  // namespace
}  // namespace engine
