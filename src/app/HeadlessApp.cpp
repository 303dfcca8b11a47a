// The app without a window.
#include "app/HeadlessApp.h"

#include "app/ScriptError.h"
#include "grid/Bubble.h"
#include "grid/Bubbles.h"
#include "merge/BubbleMerge.h"
#include "persistence/SaveLoad.h"
#include "persistence/Settings.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/Screen.h"
#include "rules/SceneIndex.h"
#include "scenes/Scenes.h"
#include "shooting/Shooter.h"

namespace twofold {

HeadlessApp::HeadlessApp() : world_(std::make_unique<engine::World>()) {
    // No audio device: plays are recorded against game time, as a device would play them.
    world_->SetAudioDevice(std::make_unique<engine::RecordingAudioDevice>(&world_->clock()));
    RegisterScenes(*world_);
    engine::Screen::Set(screenWidth_, screenHeight_);
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::SetScreen(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    engine::Screen::Set(width, height);
}

void HeadlessApp::Start(const std::string& where) {
    if (where == "menu") throw ScriptError("start menu: the menu is not part of the game yet");
    if (where != "splash" && where != "game") {
        throw ScriptError("start takes splash, menu or game, not '" + where + "'");
    }
    // The splash runs the setup again itself; a second run changes nothing.
    SaveLoad& store = SaveLoad::Instance();
    store.SetFirstData();
    if (startPlayerData_) store.SavePlayerData(*startPlayerData_);
    const int scene =
        where == "splash" ? SceneIndex::SPLASH : store.GetInt(Settings::GAME_SCENE_INDEX);
    started_ = true;
    world_->LoadSceneNow(scene);
    RunFrames(1);
}

void HeadlessApp::EnsureStarted() {
    if (!started_) Start("splash");
}

void HeadlessApp::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        world_->input().BeginFrame();
        world_->Step(engine::headless::HeadlessBackend::kFrameTime);
    }
}

void HeadlessApp::RunFrame(const std::function<void(engine::Input&)>& feed) {
    world_->input().BeginFrame();
    if (feed) feed(world_->input());
    world_->Step(engine::headless::HeadlessBackend::kFrameTime);
}

engine::Vec2 HeadlessApp::WorldToScreen(engine::Vec2 point) {
    engine::Camera* camera = engine::Camera::Main(*world_);
    if (camera == nullptr) throw ScriptError("the scene has no camera");
    return camera->WorldToScreenPoint(engine::Vec3{point, 0.0f}).xy();
}

namespace {
// The one finger a script touches with.
constexpr int kFinger = 0;
}  // namespace

void HeadlessApp::TouchDown(engine::Vec2 world) {
    const engine::Vec2 screen = WorldToScreen(world);
    RunFrame([screen](engine::Input& input) { input.TouchDown(kFinger, screen); });
}

void HeadlessApp::TouchMove(engine::Vec2 world) {
    const engine::Vec2 screen = WorldToScreen(world);
    RunFrame([screen](engine::Input& input) { input.TouchMove(kFinger, screen); });
}

void HeadlessApp::TouchUp() {
    RunFrame([](engine::Input& input) {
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

bool HeadlessApp::IsSettled() {
    engine::World& world = *world_;
    Shooter* shooter = world.FindObjectOfType<Shooter>();
    if (shooter == nullptr) throw ScriptError("the game scene is not loaded");
    if (shooter->isGameOver) return true;
    if (!shooter->isNewBubbleReady || shooter->IsShooting || shooter->IsPaused) return false;
    if (world.HasRoutines(*shooter)) return false;
    if (auto* merge = world.FindObjectOfType<BubbleMerge>(); merge && world.HasRoutines(*merge)) {
        return false;
    }
    if (auto* bubbles = world.FindObjectOfType<Bubbles>(); bubbles && world.HasRoutines(*bubbles)) {
        return false;
    }
    for (Bubble* b : world.FindObjectsOfType<Bubble>()) {
        if (b->bubblePosition == BubblePosition::FALL) return false;
    }
    return true;
}

bool HeadlessApp::Screenshot(const std::string& path, int width, int height) {
    const engine::headless::HeadlessBackend backend(screenWidth_, screenHeight_);
    return backend.Screenshot(*world_, path, width, height);
}

}  // namespace twofold
