// The run modes of the executable.
#include "app/Modes.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AttractMode.h"
#include "app/Fullscreen.h"
#include "app/HeadlessApp.h"
#include "app/PlatformSettings.h"
#include "app/ReplayDataDirectory.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ScriptRunner.h"
#include "app/StandInSdks.h"
#include "app/StateDump.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/FixedStep.h"
#include "platform/FrameStats.h"
#include "platform/HeapRelease.h"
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
bool OpenDataDirectory(engine::World& world, const std::optional<std::string>& given) {
    std::string error;
    const std::string dir =
        given ? *given : engine::Files::DefaultDataDirectory("Twofold", "Twofold", &error);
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
        "CPU: %.3f s per second of play\n"
        "pixels presented: %.2f M per second\n",
        static_cast<long long>(s.frames), s.medianFrame * 1000.0, s.percentile99Frame * 1000.0,
        s.cpuPerSecond, s.pixelsPerSecond / 1e6);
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

// Frames between handing the heap's free pages back to the system while the window runs.
constexpr int kReleaseFrames = 300;

int RunWindow(const Options& options) {
    // The attract mode plays first, in a world and a window of its own; a person's key or touch
    // ends it and the player's own game opens.
    if (options.autoplay && !RunAttract(options)) return 0;
    // A replay plays in a data directory of its own, from the files it recorded.
    const std::optional<Replay> replay =
        options.replay ? std::optional(ReadReplayFile(*options.replay)) : std::nullopt;
    std::optional<ReplayDataDirectory> replayData;
    if (replay) replayData.emplace(options.dataDir, replay->start.files);
    engine::World world;
    world.SetPlatformSdks(StandInSdks(world));
    const unsigned long long seed = replay ? replay->start.seed : SeedOf(options);
    world.random().Seed(seed);
    RegisterScenes(world);
    // The preferences come first: they say whether the window opens in fullscreen.
    if (!OpenDataDirectory(world, replayData ? replayData->path() : options.dataDir)) return 1;
    engine::sdl::WindowSettings settings;
    settings.width = replay ? replay->start.screen.width : options.width;
    settings.height = replay ? replay->start.screen.height : options.height;
    settings.fullscreen = !replay && StartsFullscreen(world, options.fullscreen);
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    try {
        backend = engine::sdl::SdlBackend::Open(settings);
    } catch (const engine::sdl::NoDisplay& e) {
        std::cerr << "twofold: " << e.what() << "; run with --headless for script mode\n";
        return 1;
    }
    if (!backend) {
        std::cerr << "twofold: no window could be opened (see the log above)\n";
        return 1;
    }
    world.application().SetFullscreen(backend->fullscreen());
    world.application().SetFullscreenSwitch(
        [&backend](bool fullscreen) { return backend->SetFullscreen(fullscreen); });
    std::optional<ReplayPlayer> player;
    if (replay) {
        player.emplace(*replay);
        player->ApplyStart(world);
        // The replay's own input plays; the player's is not fed to it.
        backend->SetInputHandler([](const engine::InputEvent&) {});
    } else {
        ApplyPlatformOptions(world, options, true);
        // A replay opens no store page a second time.
        engine::UseSdlUrlOpener(world.application());
    }
    if (!options.noSound) world.SetAudioDevice(engine::OpenMixerAudioDevice());
    std::optional<ReplayRecorder> recorder;
    if (options.record) {
        recorder.emplace(*options.record, world, seed);
        backend->SetInputHandler(
            [&recorder](const engine::InputEvent& e) { recorder->Deliver(e); });
    }
    world.LoadSceneNow(SceneIndex::SPLASH);
    engine::Application& app = world.application();
    // The game runs in fixed steps, drawn once a display frame; what the frame's events fed
    // goes to the first step that runs after them.
    engine::FixedStep fixedStep;
    int drawnScene = -1;
    int framesSinceRelease = 0;
    while (backend->PumpEvents(world) && !app.quitRequested()) {
        if (backend->TakeFullscreenToggle() && !replay) {
            ToggleFullscreen(world);
            if (recorder) recorder->FullscreenToggled();
        }
        for (int i = fixedStep.Advance(backend->FrameTime()); i > 0 && !app.quitRequested(); --i) {
            if (recorder) recorder->BeforeStep();
            if (player && !player->BeforeStep(world)) break;
            world.Step(engine::FixedStep::kStep);
            backend->EndStep(world);
        }
        backend->Render(world);
        // A new scene's first frame has freed the last scene's objects and made its own; the
        // caches let go of the last scene's pictures over the next seconds.
        if (world.activeSceneIndex() != drawnScene || ++framesSinceRelease >= kReleaseFrames) {
            drawnScene = world.activeSceneIndex();
            framesSinceRelease = 0;
            engine::ReleaseFreePages();
        }
    }
    if (recorder) recorder->Finish();
    // However the loop ended (the window closed, the player quit), what is held is written.
    app.NotifyQuitting();
    app.SetFullscreenSwitch(nullptr);
    if (options.stats) PrintStats(backend->stats());
    return 0;
}

int RunReplay(const Options& options) {
    const Replay replay = ReadReplayFile(*options.replay);
    const ReplayDataDirectory data(options.dataDir, replay.start.files);
    engine::World world;
    world.SetPlatformSdks(StandInSdks(world));
    world.random().Seed(replay.start.seed);
    RegisterScenes(world);
    if (!OpenDataDirectory(world, data.path())) return 1;
    ReplayPlayer player(replay);
    player.ApplyStart(world);
    world.LoadSceneNow(SceneIndex::SPLASH);
    engine::Application& app = world.application();
    // The window's steps, one after the other as it ran them.
    while (!app.quitRequested() && player.BeforeStep(world)) {
        world.Step(engine::FixedStep::kStep);
        world.input().BeginFrame();
    }
    player.Finish(world);
    const std::string dump = DumpState(world);
    std::cout << dump << "\n";
    if (replay.finalDump && *replay.finalDump != dump)
        std::cerr << "twofold: the replay ends on another state than the recording did\n";
    app.NotifyQuitting();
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
    if (!OpenDataDirectory(app.world(), options.dataDir)) return 1;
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
