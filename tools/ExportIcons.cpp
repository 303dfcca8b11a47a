// Exports the app's icon at the given sizes as PNG files with transparency, at build time.
//
//     twofold_icons OUTDIR NAME 16 32 48 ...   writes OUTDIR/16x16/apps/NAME.png and so on
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/sdl/SurfaceTarget.h"
#include "scenes/AppIcon.h"

namespace {

// Bounds the memory an argument can ask for. At 1024 one drawing takes 1024 * 1024 * 4 bytes,
// which is 4 MiB, and WriteIcon keeps two drawings and the result at once.
constexpr int kLargestIcon = 1024;

// The icon drawn over one background, as 0xAARRGGBB pixels.
std::vector<uint32_t> DrawIcon(int size, engine::Color background) {
    engine::Screen::Set(size, size);
    engine::World world;
    twofold::BuildAppIcon(world, background);
    engine::sdl::SurfaceTarget target(size, size, false);
    // An empty result stands for failure. It cannot be mistaken for a drawing, since main lets no
    // size below 1 through.
    if (!target.ok()) return {};
    target.Draw(world);
    SDL_Surface* surface = target.surface();
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        // The pitch is the length of a row in bytes and may exceed size * 4, so the row is found
        // by byte arithmetic before the cast. Copying size pixels drops the padding.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch);
        std::copy(row, row + size, pixels.begin() + static_cast<ptrdiff_t>(y) * size);
    }
    return pixels;
}

uint8_t Channel(uint32_t pixel, int shift) {
    return static_cast<uint8_t>((pixel >> shift) & 0xff);
}

// Where the icon covers the background, the two drawings differ by how much of the white
// showed through; that gives each pixel's opacity, and the drawing on black its colour.
std::vector<uint8_t> Unblend(const std::vector<uint32_t>& onBlack,
                             const std::vector<uint32_t>& onWhite) {
    // Both drawings must have the same size. Worked example: a channel of 120 on black and 222 on
    // white differs by 102, three such channels give 306, and 1 - 306 / 765 is an opacity of 0.6.
    // The colour is 120 / 0.6 = 200 and the alpha byte 153.
    std::vector<uint8_t> rgba;
    rgba.reserve(onBlack.size() * 4);
    for (size_t i = 0; i < onBlack.size(); ++i) {
        int through = 0;
        for (const int shift : {16, 8, 0})
            through += Channel(onWhite[i], shift) - Channel(onBlack[i], shift);
        const float alpha =
            std::clamp(1.0f - static_cast<float>(through) / (3.0f * 255.0f), 0.0f, 1.0f);
        for (const int shift : {16, 8, 0}) {
            // Dividing by alpha undoes the darkening by the black background. A pixel with no
            // opacity has no colour to recover and would divide by zero, so it becomes 0.
            const float colour = alpha > 0.0f ? Channel(onBlack[i], shift) / alpha : 0.0f;
            // At low opacity the rounding in the drawings can push the quotient above 255, which
            // would wrap in a byte.
            rgba.push_back(static_cast<uint8_t>(std::lround(std::min(colour, 255.0f))));
        }
        rgba.push_back(static_cast<uint8_t>(std::lround(alpha * 255.0f)));
    }
    return rgba;
}

bool WriteIcon(int size, const std::string& path) {
    const std::vector<uint32_t> onBlack = DrawIcon(size, engine::Color::Black());
    const std::vector<uint32_t> onWhite = DrawIcon(size, engine::Color::White());
    if (onBlack.empty() || onWhite.empty()) return false;
    std::vector<uint8_t> rgba = Unblend(onBlack, onWhite);
    // SDL uses the given pixels in place and does not copy them, so rgba must live until the
    // surface is freed, and freeing the surface leaves rgba alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: twofold_icons OUTDIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        // The number must fill the whole argument: for "16px" from_chars reads 16 but stops at the
        // p, and the size is refused.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 1 ||
            size > kLargestIcon) {
            std::fprintf(stderr, "twofold_icons: bad size '%s'\n", text.c_str());
            return 2;
        }
        const std::string sizeName = text + "x" + text;
        const std::filesystem::path dir = outDir / sizeName / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        const std::string path = (dir / (name + ".png")).string();
        // When the folder cannot be made, WriteIcon is not called and the message comes from the
        // error code; otherwise it comes from SDL. The run stops at the first failure, and icons
        // already written stay.
        if (error || !WriteIcon(size, path)) {
            std::fprintf(stderr, "twofold_icons: cannot write %s: %s\n", path.c_str(),
                         error ? error.message().c_str() : SDL_GetError());
            return 1;
        }
    }
    return 0;
}
