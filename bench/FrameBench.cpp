// The cost of the game's frames: a resting game scene, a frame of dragging the aim, and a
// screenshot through the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/HeadlessApp.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "platform/sdl/Screenshot.h"
#include "shooting/Shooter.h"

namespace {

// A game as a returning player sees it: no help screen over the field.
void StartGame(twofold::HeadlessApp& app) {
    app.world().preferences().SetInt("isHelpScreenShowed", 1);
    app.SetScreen(1080, 1920);
    app.world().random().Seed(1);
    app.Start("game");
}

void BM_GameSceneFrame(benchmark::State& state) {
    twofold::HeadlessApp app;
    StartGame(app);
    for (auto _ : state)
        app.RunFrames(1);
}
BENCHMARK(BM_GameSceneFrame);

void BM_AimFrame(benchmark::State& state) {
    twofold::HeadlessApp app;
    StartGame(app);
    const engine::Vec2 left = app.WorldToScreen({-3.0f, 3.0f});
    const engine::Vec2 right = app.WorldToScreen({3.0f, 3.0f});
    app.RunFrame([&](engine::Input& in) { in.TouchDown(0, left); });
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const engine::Vec2 at = flip ? right : left;
        app.RunFrame([&](engine::Input& in) { in.TouchMove(0, at); });
    }
}
BENCHMARK(BM_AimFrame);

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
