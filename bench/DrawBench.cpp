// The cost of drawing alone, through SDL's software renderer as a window without a GPU draws:
// the title screen and a game scene with a full field at rest and while aiming, at two phone
// sizes; and the cost of encoding a drawn frame as PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "BenchScript.h"
#include "HeapCount.h"
#include "LiveField.h"
#include "app/HeadlessApp.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SurfaceTarget.h"

namespace {

// Frames are drawn on a surface in a window's pixel format, kept from frame to frame as a
// window keeps its renderer.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

// The title screen, drawn frame after frame after a second of frames as a window would have
// drawn. Nothing on it ends.
void BM_DrawTitle(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    twofold::HeadlessApp app;
    app.world().random().Seed(1);
    bench::RunScript(app, bench::ScreenLine(width, height) + "start splash\nframes 60\n");
    engine::sdl::SurfaceTarget target(width, height, true, kWindowFormat);
    for (int i = 0; i < 60; ++i) {
        app.RunFrames(1);
        target.Draw(app.world());
    }
    for (auto _ : state) {
        state.PauseTiming();
        app.RunFrames(1);
        state.ResumeTiming();
        target.Draw(app.world());
    }
}
BENCHMARK(BM_DrawTitle)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A live full field, at rest or with the finger sweeping the aim to and fro a little every
// frame; only the drawing is timed, with the allocations it makes.
void DrawGame(benchmark::State& state, bench::LiveField::Finger finger) {
    bench::LiveField live(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                          finger, bench::LiveField::Drawing::Drawn);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        live.KeepLive();
        state.PauseTiming();
        live.Frame();
        state.ResumeTiming();
        const std::uint64_t before = bench::HeapAllocations();
        live.Draw();
        allocations += bench::HeapAllocations() - before;
    }
    live.Check();
    bench::ReportAllocationsPerFrame(state, allocations, state.iterations());
}

void BM_DrawGameResting(benchmark::State& state) {
    DrawGame(state, bench::LiveField::Finger::Resting);
}
BENCHMARK(BM_DrawGameResting)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DrawGameAiming(benchmark::State& state) {
    DrawGame(state, bench::LiveField::Finger::Aiming);
}
BENCHMARK(BM_DrawGameAiming)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Encoding a drawn frame of a full field as PNG, reporting the file's size in bytes with the
// time, since a faster setting that makes bigger files is no gain.
void BM_EncodePng(benchmark::State& state) {
    twofold::HeadlessApp app;
    app.world().random().Seed(1);
    bench::RunScript(app, bench::ScreenLine(540, 960) + bench::FullFieldGame() +
                              "touch 0 0\nmove 2.5 3\nframes 2\n");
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
    std::error_code noFile;
    const auto bytes = std::filesystem::file_size(path, noFile);
    if (!noFile) state.counters["bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(path, noFile);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

}  // namespace
