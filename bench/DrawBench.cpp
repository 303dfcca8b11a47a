// The cost of drawing alone, through SDL's software renderer as a window without a GPU draws:
// the title screen and a game scene with a full field while aiming, at two phone sizes; and
// the cost of encoding a drawn frame as PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"
#include "platform/Input.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SurfaceTarget.h"

namespace {

// Frames are drawn on a surface in a window's pixel format, kept from frame to frame as a
// window keeps its renderer.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

// A script run to set the scene up; what it prints is not wanted.
void RunScript(twofold::HeadlessApp& app, const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    twofold::ScriptRunner runner(app, out, err);
    if (runner.Run(script) != 0) throw std::runtime_error("bench script failed: " + err.str());
}

std::string Screen(int width, int height) {
    return "screen " + std::to_string(width) + " " + std::to_string(height) + "\n";
}

// Eight full rows of mixed numbers and the finger down, dragging the aim.
const char* const kFullFieldAiming =
    "pref isHelpScreenShowed 1\n"
    "start game\n"
    "field\n"
    "2 4 8 16 32 64 128 256\n"
    "4 8 16 32 64 128 256 2\n"
    "8 16 32 64 128 256 2 4\n"
    "16 32 64 128 256 2 4 8\n"
    "32 64 128 256 2 4 8 16\n"
    "64 128 256 2 4 8 16 32\n"
    "128 256 2 4 8 16 32 64\n"
    "256 2 4 8 16 32 64 128\n"
    "end\n"
    "launcher 2\n"
    "touch 0 0\n"
    "move 2.5 3\n"
    "frames 2\n";

// Draws the scene frame after frame, after a second of frames as a window would have drawn;
// with aiming, the finger sweeps to and fro a little every frame.
void DrawFrames(benchmark::State& state, const std::string& setup, bool aiming) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    twofold::HeadlessApp app;
    app.world().random().Seed(1);
    RunScript(app, Screen(width, height) + setup);
    engine::sdl::SurfaceTarget target(width, height, true, kWindowFormat);
    int frame = 0;
    auto step = [&] {
        ++frame;
        const float x = 2.5f - 0.02f * static_cast<float>(frame % 100);
        const engine::Vec2 at = app.WorldToScreen({aiming ? x : 0.0f, 3.0f});
        app.RunFrame([&](engine::Input& in) {
            if (aiming) in.TouchMove(0, at);
        });
    };
    for (int i = 0; i < 60; ++i) {
        step();
        target.Draw(app.world());
    }
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        target.Draw(app.world());
    }
}

void BM_DrawTitle(benchmark::State& state) {
    DrawFrames(state, "start splash\nframes 60\n", false);
}
BENCHMARK(BM_DrawTitle)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DrawGameAiming(benchmark::State& state) {
    DrawFrames(state, kFullFieldAiming, true);
}
BENCHMARK(BM_DrawGameAiming)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
    twofold::HeadlessApp app;
    app.world().random().Seed(1);
    RunScript(app, Screen(540, 960) + kFullFieldAiming);
    engine::sdl::SurfaceTarget target(540, 960, true, kWindowFormat);
    target.Draw(app.world());
    const auto path = std::filesystem::temp_directory_path() / "twofold-bench-encode.png";
    SDL_Surface* drawn = target.surface();
    const auto row = [drawn](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(drawn->pixels) +
                                                 static_cast<ptrdiff_t>(y) * drawn->pitch);
    };
    std::string error;
    for (auto _ : state) {
        if (!engine::WritePng(path.string(), drawn->w, drawn->h, row, &error))
            state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
