// The cost of the game's frames without drawing, on a full field kept live for the whole run:
// at rest, while the finger drags the aim, and while a shot is in flight, with the heap
// allocations each frame makes; and screenshots through the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchScript.h"
#include "HeapCount.h"
#include "LiveField.h"
#include "app/HeadlessApp.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "platform/sdl/Screenshot.h"
#include "shooting/Shooter.h"

namespace {

// Times frames of a live full field, counting the allocations they make.
void TimeFrames(benchmark::State& state, bench::LiveField::Finger finger) {
    bench::LiveField live(state, 1080, 1920, finger);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        live.KeepLive();
        const std::uint64_t before = bench::HeapAllocations();
        live.Frame();
        allocations += bench::HeapAllocations() - before;
    }
    live.Check();
    bench::ReportAllocationsPerFrame(state, allocations, state.iterations());
}

void BM_FullFieldFrame(benchmark::State& state) {
    TimeFrames(state, bench::LiveField::Finger::Resting);
}
BENCHMARK(BM_FullFieldFrame);

void BM_FullFieldAimFrame(benchmark::State& state) {
    TimeFrames(state, bench::LiveField::Finger::Aiming);
}
BENCHMARK(BM_FullFieldAimFrame);

// Eight rows with two free slots in row 0 for the shot, so that it lands without opening a
// ninth row; laid out again before every shot.
const char* const kFlightField =
    "field\n"
    "256 2 4 8 16 32 64 128\n"
    "128 256 2 4 8 16 32 64\n"
    "64 128 256 2 4 8 16 32\n"
    "32 64 128 256 2 4 8 16\n"
    "16 32 64 128 256 2 4 8\n"
    "8 16 32 64 128 256 2 4\n"
    "4 8 16 32 64 128 256 2\n"
    "2 4 8 . . 64 128 256\n"
    "end\n"
    "launcher 2\n";

bool Flying(twofold::HeadlessApp& app) {
    return app.GameShooter().turn().phase() == twofold::Turn::Phase::Flying;
}

// Frames with a shot in the air. Between shots, untimed, the field settles and is laid out
// again and the next shot is fired at the free slot. The allocations are counted over the
// frames that end in flight; the landing frame hands the bubble to the field.
void BM_FullFieldFlightFrame(benchmark::State& state) {
    const std::string game = std::string("pref isHelpScreenShowed 1\nstart game\n") + kFlightField;
    bench::LiveField live(state, 1080, 1920, bench::LiveField::Finger::Resting,
                          bench::LiveField::Drawing::None, game);
    std::uint64_t allocations = 0;
    std::int64_t inFlight = 0;
    std::int64_t quiet = 0;
    std::int64_t shots = 0;
    for (auto _ : state) {
        if (!Flying(live.app())) {
            state.PauseTiming();
            bench::RunScript(live.app(), std::string("settle\n") + kFlightField);
            if (live.Due()) live.Renew();
            twofold::HeadlessApp& app = live.app();
            bench::RunScript(app, "shoot-slot 0 3\n");
            while (!Flying(app) && !app.IsSettled())
                app.RunFrames(1);
            ++shots;
            state.ResumeTiming();
        }
        const std::uint64_t before = bench::HeapAllocations();
        live.app().RunFrames(1);
        const std::uint64_t made = bench::HeapAllocations() - before;
        if (Flying(live.app())) {
            allocations += made;
            ++inFlight;
            if (made == 0) ++quiet;
        }
    }
    bench::RunScript(live.app(), std::string("settle\n") + kFlightField);
    live.Check();
    if (shots == 0 || inFlight == 0) state.SkipWithError("no shot flew");
    bench::ReportAllocationsPerFrame(state, allocations, inFlight);
    // Most of a flight's allocations fall in two frames, where the basket makes the next
    // bubble and the gun loads it; this tells how many frames make none.
    state.counters["quiet frames"] =
        inFlight > 0 ? static_cast<double>(quiet) / static_cast<double>(inFlight) : 0.0;
    state.counters["frames/shot"] =
        shots > 0 ? static_cast<double>(state.iterations()) / static_cast<double>(shots) : 0.0;
}
BENCHMARK(BM_FullFieldFlightFrame);

// A game as a returning player sees it: no help screen over the field.
void StartGame(twofold::HeadlessApp& app) {
    app.world().preferences().SetInt("isHelpScreenShowed", 1);
    app.SetScreen(1080, 1920);
    app.world().random().Seed(1);
    app.Start("game");
}

void BM_Screenshot(benchmark::State& state) {
    twofold::HeadlessApp app;
    StartGame(app);
    const auto path = std::filesystem::temp_directory_path() / "twofold-bench.png";
    for (auto _ : state)
        app.Screenshot(path.string(), 540, 960);
    std::filesystem::remove(path);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

// The first screenshot: the renderer made and every texture and text uploaded anew, as a
// one-shot --screenshot does.
void BM_FirstScreenshot(benchmark::State& state) {
    twofold::HeadlessApp app;
    StartGame(app);
    const auto path = std::filesystem::temp_directory_path() / "twofold-bench.png";
    for (auto _ : state)
        engine::sdl::SaveScreenshot(app.world(), path.string(), 540, 960);
    std::filesystem::remove(path);
}
BENCHMARK(BM_FirstScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
