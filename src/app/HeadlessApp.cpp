// The app without a window.
#include "app/HeadlessApp.h"

#include "app/Fullscreen.h"
#include "app/ScriptError.h"
#include "app/StandInSdks.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "flow/GameControl.h"
#include "menus/SplashControl.h"
#include "merge/SoundControl.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/Screen.h"
#include "rules/SceneIndex.h"
#include "scenes/SceneCommon.h"
#include "scenes/Scenes.h"
#include "services/GameServicesManager.h"
#include "shooting/Shooter.h"

namespace twofold {

// Prepares the world but loads no scene: SDKs, audio, scene registration and records must all be
// in place before Start loads the first one.
HeadlessApp::HeadlessApp() : world_(std::make_unique<engine::World>()) {
    // Nobody watches a headless run: test advertisements end as the script says.
    engine::ads::TestAdSettings ads;
    ads.scripted = true;
    world_->SetPlatformSdks(StandInSdks(*world_, ads));
    // No audio device: plays are recorded against game time, as a device would play them.
    auto recorder = std::make_unique<engine::RecordingAudioDevice>(&world_->clock());
    // The plain pointer is taken before the move, which empties recorder. The world owns the
    // device from then on, so recorder_ is good only as long as the world keeps that device.
    recorder_ = recorder.get();
    world_->SetAudioDevice(std::move(recorder));
    RegisterScenes(*world_);
    // Made before any scene, since the start writes the record; every scene finds them.
    records_ = AddRecords(*world_);
    engine::Screen::Set(screenWidth_, screenHeight_);
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::SetScreen(int width, int height) {
    // Kept as well as set, because Screenshot sets the screen to this size again.
    screenWidth_ = width;
    screenHeight_ = height;
    engine::Screen::Set(width, height);
}

void HeadlessApp::Start(const std::string& where) {
    // Checked before anything is stored or loaded, so a misspelt name leaves the app unstarted and
    // its records unchanged.
    if (where != "splash" && where != "menu" && where != "game") {
        throw ScriptError("start takes splash, menu or game, not '" + where + "'");
    }
    // The splash runs the setup again itself; a second run changes nothing.
    store().SetFirstData();
    if (startPlayerData_) store().SavePlayerData(*startPlayerData_);
    // Only game takes its scene index from the store, so it is read after the first-run setup and
    // the start record have been written.
    const int scene = where == "splash" ? SceneIndex::SPLASH
                      : where == "menu" ? SceneIndex::MENU
                                        : store().GetInt(Settings::GAME_SCENE_INDEX);
    // Set before the load, so EnsureStarted does not begin a second start if loading throws.
    started_ = true;
    world_->LoadSceneNow(scene);
    // Past the splash, the app stands as the splash leaves it: sound as stored, sign-in begun.
    if (where != "splash") {
        // Both objects are dereferenced here, so they must exist once the scene is loaded.
        SplashControl::ApplySoundAndSignIn(*SoundControl::Instance(),
                                           *GameServicesManager::instance);
    }
    RunFrames(1);
}

void HeadlessApp::EnsureStarted() {
    if (!started_) Start("splash");
}

// Each pass opens a new input frame before stepping the world, so touches and keys are seen frame
// by frame. A count of zero or less runs nothing.
void HeadlessApp::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        world_->input().BeginFrame();
        world_->Step(engine::headless::HeadlessBackend::kFrameTime);
    }
}

// The feed runs between BeginFrame and Step, so its events belong to this frame and the step sees
// them. An empty function is allowed and gives a plain frame.
void HeadlessApp::RunFrame(const std::function<void(engine::Input&)>& feed) {
    world_->input().BeginFrame();
    if (feed) feed(world_->input());
    world_->Step(engine::headless::HeadlessBackend::kFrameTime);
}

engine::Vec2 HeadlessApp::WorldToScreen(engine::Vec2 point) {
    engine::Camera* camera = engine::Camera::Main(*world_);
    if (camera == nullptr) throw ScriptError("the scene has no camera");
    // World points from scripts have no depth, so they are taken to lie at z = 0.
    return camera->WorldToScreenPoint(engine::Vec3{point, 0.0f}).xy();
}

namespace {
// The one finger a script touches with.
constexpr int kFinger = 0;
}  // namespace

void HeadlessApp::TouchDown(engine::Vec2 world) {
    // Converted before the frame begins, with the camera as the last frame left it. Without a
    // camera this throws and no frame runs.
    const engine::Vec2 screen = WorldToScreen(world);
    RunFrame([screen](engine::Input& input) { input.TouchDown(kFinger, screen); });
}

void HeadlessApp::TouchMove(engine::Vec2 world) {
    const engine::Vec2 screen = WorldToScreen(world);
    RunFrame([screen](engine::Input& input) { input.TouchMove(kFinger, screen); });
}

void HeadlessApp::TouchUp() {
    RunFrame([](engine::Input& input) {
        // Walks a copy of the touches, because lifting one may change the list being read. Each is
        // lifted where it last was, so the release moves no aim. With none held, only the frame
        // runs.
        for (const engine::Touch& t : std::vector<engine::Touch>(input.touches())) {
            input.TouchUp(t.fingerId, t.position);
        }
    });
}

void HeadlessApp::Tap(engine::Vec2 world) {
    const engine::Vec2 screen = WorldToScreen(world);
    RunFrame([screen](engine::Input& input) {
        input.TouchDown(kFinger, screen);
        input.TouchUp(kFinger, screen);
    });
}

void HeadlessApp::SetFocus(bool hasFocus) {
    RunFrame([this, hasFocus](engine::Input& input) {
        // Touches are cancelled before the application hears of the loss, so a held aim is dropped
        // and not released as a shot. Gaining the focus cancels nothing.
        if (!hasFocus) input.CancelAll();
        world_->application().SetFocus(hasFocus);
    });
}

void HeadlessApp::SetInBackground(bool inBackground) {
    RunFrame([this, inBackground](engine::Input& input) {
        if (inBackground) input.CancelAll();
        world_->application().SetInBackground(inBackground);
    });
}

void HeadlessApp::PressKey(engine::Key key) {
    RunFrame([key](engine::Input& input) {
        input.KeyDown(key);
        input.KeyUp(key);
    });
}

void HeadlessApp::ToggleFullscreen() {
    // The qualified name is needed: a plain ToggleFullscreen would find this member and not the
    // free function.
    twofold::ToggleFullscreen(*world_);
    RunFrame([](engine::Input&) {});
}

bool HeadlessApp::QuitRequested() {
    return world_->application().quitRequested();
}

Shooter& HeadlessApp::GameShooter() {
    Shooter* shooter = world_->FindObjectOfType<Shooter>();
    if (shooter == nullptr) throw ScriptError("the game scene is not loaded");
    return *shooter;
}

bool HeadlessApp::TurnInProgress() {
    return TurnInProgress(GameShooter());
}

bool HeadlessApp::TurnInProgress(const Shooter& shooter) {
    engine::World& world = *world_;
    // Any single sign of work is enough for true. The turn's own flags are asked first, then the
    // routines still running on the flight, the loader, the merge and the bubbles.
    const Turn& turn = shooter.turn();
    // A swap under way is a next bubble that is not ready.
    if (!turn.IsNewBubbleReady() || turn.IsShooting() || turn.IsLoading()) return true;
    if (world.HasRoutines(*shooter.flight) || world.HasRoutines(*shooter.loader)) return true;
    // A scene without a BubbleMerge counts as having no merge under way, and the check goes on to
    // the bubbles.
    if (auto* merge = world.FindObjectOfType<BubbleMerge>(); merge && world.HasRoutines(*merge)) {
        return true;
    }
    auto* bubbles = world.FindObjectOfType<Bubbles>();
    return bubbles != nullptr && world.HasRoutines(*bubbles);
}

void HeadlessApp::RefuseDuringTurn(const std::string& command) {
    // Also throws without the game scene, since TurnInProgress looks up the launcher first.
    if (TurnInProgress()) {
        throw ScriptError("'" + command + "' cannot run during a shot, a turn or a swap");
    }
}

bool HeadlessApp::IsSettled() {
    const Shooter& shooter = GameShooter();
    // Comes first, so a finished game counts as settled even if it is paused or routines still
    // run.
    if (shooter.turn().IsGameOver()) return true;
    const bool heldByAd = shooter.IsHeldByAd();
    // A pause or an ad keeps the launcher from input although no turn is running, so neither
    // counts as settled.
    return !shooter.turn().IsPaused() && !heldByAd && !TurnInProgress(shooter);
}

void HeadlessApp::ForgetRecordedSounds() {
    recorder_->ClearPlays();
}

bool HeadlessApp::Screenshot(const std::string& path, int width, int height) {
    // The app's own size is set again before the picture is taken; width and height go to Save
    // alone.
    engine::Screen::Set(screenWidth_, screenHeight_);
    return screenshots_.Save(*world_, path, width, height);
}

}  // namespace twofold
