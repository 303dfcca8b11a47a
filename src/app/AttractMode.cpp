// The attract mode's window loop: the bot's touches, then the frame, until a person's input.
#include "app/AttractMode.h"

#include <chrono>
#include <string>

#include "app/Fullscreen.h"
#include "app/ScratchDirectory.h"
#include "app/StandInSdks.h"
#include "autoplay/AutoPlayer.h"
#include "menus/SplashControl.h"
#include "merge/SoundControl.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/SceneCommon.h"
#include "scenes/Scenes.h"
#include "services/GameServicesManager.h"

namespace twofold {

namespace {

// A key pressed or a touch begun this frame: a person wants the game.
bool PersonActed(const engine::Input& input) {
    if (input.anyKeyDown()) return true;
    for (const engine::Touch& t : input.touches()) {
        if (t.phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

}  // namespace

bool RunAttract(const Options& options) {
    const ScratchDirectory scratch("twofold-attract");
    engine::World world;
    world.SetPlatformSdks(StandInSdks(world));
    world.random().Seed(options.seed
                            ? *options.seed
                            : static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()));
    RegisterScenes(world);
    if (!world.application().UseDataDirectory(scratch.path())) return true;
    engine::sdl::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    auto backend = engine::sdl::SdlBackend::Open(settings);
    // Without a window here the player's game tries its own and says why it cannot.
    if (!backend) return true;
    world.application().SetFullscreen(backend->fullscreen());
    world.application().SetFullscreenSwitch(
        [&backend](bool fullscreen) { return backend->SetFullscreen(fullscreen); });
    if (!options.noSound) world.SetAudioDevice(engine::OpenMixerAudioDevice());
    // Straight into a game, set up as the splash leaves a first launch.
    SaveLoad& store = *AddRecords(world).store;
    store.SetFirstData();
    world.LoadSceneNow(store.GetInt(Settings::GAME_SCENE_INDEX));
    SplashControl::ApplySoundAndSignIn(*world.FindObjectOfType<SoundControl>(),
                                       *world.FindObjectOfType<GameServicesManager>());
    AutoPlayer bot;
    engine::Application& app = world.application();
    bool personActed = false;
    // The same fixed steps as the player's game; the bot touches before each step, a person's
    // input is looked at as each display frame's events come in.
    engine::FixedStep fixedStep;
    while (backend->PumpEvents(world) && !app.quitRequested()) {
        if (backend->TakeFullscreenToggle()) ToggleFullscreen(world);
        if (PersonActed(world.input())) {
            personActed = true;
            break;
        }
        for (int i = fixedStep.Advance(backend->FrameTime()); i > 0 && !app.quitRequested(); --i) {
            bot.Act(world, world.input());
            world.Step(engine::FixedStep::kStep);
            backend->EndStep(world);
        }
        backend->Render(world);
    }
    app.SetFullscreenSwitch(nullptr);
    engine::Log::Debug("attract mode: " + std::to_string(bot.figures().shots) + " shots played");
    return personActed;
}

}  // namespace twofold
