// The cost of turning a copy anew, as an aim swept faster than the kept angles repeat turns
// the gun every frame: a picture of the gun's size at each of its two phone sizes, drawn at a
// new angle every time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/TurnedPictures.h"

namespace {

// A round, soft-edged shape with clear corners, as the gun and the bubbles are.
SDL_Texture* Shape(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width - 0.5;
            const double dy = (y + 0.5) / height - 0.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            const Uint32 a = d < 0.45 ? 255 : d < 0.5 ? 128 : 0;
            pixels.push_back((a << 24) | (Uint32(x * 3) << 16) | (Uint32(y * 2) << 8) | 90u);
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BM_TurnAnew(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = Shape(renderer, width, height);
    const uint64_t key = engine::sdl::NewContentKey();
    {
        engine::sdl::TurnedPictures turned(renderer);
        const SDL_Rect part{0, 0, width, height};
        const SDL_FRect target{100, 100, static_cast<float>(width), static_cast<float>(height)};
        const SDL_FPoint centre{width * 0.5f, height * 0.5f};
        int step = 0;
        for (auto _ : state) {
            // A new angle every time, within the aim's sweep.
            const double angle = -40.005 + 0.01 * (step++ % 8000);
            const engine::sdl::Picture p =
                turned.Get(texture, key, part, target, angle, centre, SDL_FLIP_NONE);
            if (p.texture == nullptr) state.SkipWithError("no picture");
            turned.EndFrame();
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TurnAnew)->Args({64, 96})->Args({128, 192})->Unit(benchmark::kMicrosecond);

}  // namespace
