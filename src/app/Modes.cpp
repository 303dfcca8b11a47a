// The run modes of the executable.
#include "app/Modes.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AttractMode.h"
#include "app/Fullscreen.h"
#include "app/HeadlessApp.h"
#include "app/PlatformSettings.h"
#include "app/ScriptRunner.h"
#include "app/StandInSdks.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/FrameStats.h"
#include "platform/Input.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/UrlOpener.h"
#include "rules/SceneIndex.h"
#include "scenes/Scenes.h"

namespace twofold {

namespace {

unsigned long long SeedOf(const Options& options) {
    if (options.seed) return *options.seed;
    return static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

// Opens the private data directory: the one given, or the platform's per-user one.
bool OpenDataDirectory(engine::World& world, const Options& options) {
    std::string error;
    const std::string dir = options.dataDir
                                ? *options.dataDir
                                : engine::Files::DefaultDataDirectory("Twofold", "Twofold", &error);
    if (dir.empty() || !world.application().UseDataDirectory(dir)) {
        std::cerr << "twofold: cannot use the data directory '" << dir << "' " << error << "\n";
        return false;
    }
    return true;
}

void PrintStats(const engine::FrameStats& stats) {
    const engine::FrameStats::Summary s = stats.Summarize();
    std::printf(
        "frames presented: %lld\n"
        "frame time: median %.1f ms, 99th percentile %.1f ms\n"
        "CPU: %.3f s per second of play\n",
        static_cast<long long>(s.frames), s.medianFrame * 1000.0, s.percentile99Frame * 1000.0,
        s.cpuPerSecond);
}

// The platform and network the run reports: the settings file (window only), then the
// command line.
void ApplyPlatformOptions(engine::World& world, const Options& options, bool readSettings) {
    PlatformSettings settings;
    if (readSettings) settings = PlatformSettings::Read(world);
    if (options.platform) settings.platform = engine::ParsePlatformName(*options.platform);
    if (options.network) settings.network = options.network;
    settings.ApplyTo(world);
}

}  // namespace

int RunWindow(const Options& options) {
    // The attract mode plays first, in a world and a window of its own; a person's key or touch
    // ends it and the player's own game opens.
    if (options.autoplay && !RunAttract(options)) return 0;
    engine::World world;
    world.SetPlatformSdks(StandInSdks(world));
    world.random().Seed(SeedOf(options));
    RegisterScenes(world);
    // The preferences come first: they say whether the window opens in fullscreen.
    if (!OpenDataDirectory(world, options)) return 1;
    engine::sdl::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = StartsFullscreen(world, options.fullscreen);
    auto backend = engine::sdl::SdlBackend::Open(settings);
    if (!backend) {
        std::cerr << "twofold: no window could be opened (see the log above)\n";
        return 1;
    }
    world.application().SetFullscreen(backend->fullscreen());
    world.application().SetFullscreenSwitch(
        [&backend](bool fullscreen) { return backend->SetFullscreen(fullscreen); });
    ApplyPlatformOptions(world, options, true);
    if (!options.noSound) world.SetAudioDevice(engine::OpenMixerAudioDevice());
    engine::UseSdlUrlOpener(world.application());
    world.LoadSceneNow(SceneIndex::SPLASH);
    engine::Application& app = world.application();
    while (backend->PumpEvents(world) && !app.quitRequested()) {
        if (backend->TakeFullscreenToggle()) ToggleFullscreen(world);
        world.Step(backend->FrameTime());
        backend->Render(world);
    }
    // However the loop ended (the window closed, the player quit), what is held is written.
    app.NotifyQuitting();
    app.SetFullscreenSwitch(nullptr);
    if (options.stats) PrintStats(backend->stats());
    return 0;
}

// Runs the app from the splash for the given number of headless frames.
void RunStartFrames(engine::World& world, const engine::headless::HeadlessBackend& backend,
                    const Options& options) {
    world.SetPlatformSdks(StandInSdks(world));
    world.random().Seed(SeedOf(options));
    RegisterScenes(world);
    world.LoadSceneNow(SceneIndex::SPLASH);
    for (int i = 0; i < options.frames.value_or(1); ++i) {
        world.input().BeginFrame();
        world.Step(backend.FrameTime());
    }
}

int RunFrames(const Options& options) {
    const engine::headless::HeadlessBackend backend;
    engine::World world;
    RunStartFrames(world, backend, options);
    return 0;
}

int RunScreenshot(const Options& options) {
    const engine::headless::HeadlessBackend backend(options.width, options.height);
    engine::World world;
    RunStartFrames(world, backend, options);
    return backend.Screenshot(world, *options.screenshot, options.width, options.height) ? 0 : 1;
}

int RunScript(const Options& options) {
    HeadlessApp app;
    app.world().random().Seed(SeedOf(options));
    if (!OpenDataDirectory(app.world(), options)) return 1;
    // No window to change, but a switch goes from the choice kept, as the window's would.
    app.world().application().SetFullscreen(StartsFullscreen(app.world(), false));
    ApplyPlatformOptions(app.world(), options, false);
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::cerr << "twofold: cannot read the script '" << *options.script << "'\n";
            return 1;
        }
        script = &file;
    }
    ScriptRunner runner(app, std::cout, std::cerr);
    return runner.Run(*script);
}

}  // namespace twofold
