// The app without a window: exact 1/60 s frames, for scripts, frame runs and screenshots.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/Records.h"
#include "platform/Input.h"
#include "platform/Vec2.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/Screenshot.h"

namespace engine {
class RecordingAudioDevice;
}

namespace twofold {

class Shooter;

class HeadlessApp {
public:
    static constexpr int kFramesPerSecond = 60;

    HeadlessApp();
    ~HeadlessApp();

    engine::World& world() { return *world_; }
    // The record store and the player record's holder the scenes are handed, for the app's
    // own set-up and for inspection.
    SaveLoad& store() { return *records_.store; }
    PlayerDataControl& playerData() { return *records_.player; }
    bool started() const { return started_; }

    // The screen size the app lays itself out for; set before the start.
    void SetScreen(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // The player record to write at the start, right after the first-run setup, as on a
    // device that has played before.
    void SetStartPlayerData(const PlayerData& data) { startPlayerData_ = data; }

    // Runs the first-run setup and writes the start record, if one is set; then starts at
    // "splash" as a real launch does, or loads the menu ("menu") or the stored game scene
    // ("game") with the sound setting applied and the sign-in started, as the splash leaves
    // them; then runs frames until the loaded scene has been updated once.
    void Start(const std::string& where);
    // Starts as a real launch does if nothing has started yet.
    void EnsureStarted();
    // Runs n frames, feeding the input of each.
    void RunFrames(int n);
    // Runs one frame whose input feed() adds to (touches, keys).
    void RunFrame(const std::function<void(engine::Input&)>& feed);
    // A world point as the screen pixel the main camera shows it at.
    engine::Vec2 WorldToScreen(engine::Vec2 world);

    // One finger, as a player's: each runs one frame. A tap puts the finger down and lifts it
    // within the frame; the lift is seen in the next frame.
    void TouchDown(engine::Vec2 world);
    void TouchMove(engine::Vec2 world);
    void TouchUp();
    void Tap(engine::Vec2 world);
    // The app's life, as a platform reports it; each runs one frame. Losing the focus or
    // going to the background cancels the touches held then, as a window or phone does.
    void SetFocus(bool hasFocus);
    void SetInBackground(bool inBackground);
    // A key pressed and released within one frame.
    void PressKey(engine::Key key);
    // The window's F11: fullscreen switched (here only the kept choice); one frame runs.
    void ToggleFullscreen();
    // The player has asked the app to end.
    bool QuitRequested();
    // The game scene's launcher; throws ScriptError when the game scene is not loaded.
    Shooter& GameShooter();
    // A shot flies, a turn or a row addition still resolves, a load waits or the basket swaps.
    bool TurnInProgress();
    // Throws ScriptError for the command while TurnInProgress: what a running shot, turn or
    // swap holds on to must not be replaced under it.
    void RefuseDuringTurn(const std::string& command);
    // The launcher takes input again (or the game is over). Bubbles still falling or shrinking
    // away after the turn run on their own and do not count.
    bool IsSettled();
    // Forgets the plays the audio recorder holds once the dump has reported them, so a long
    // run keeps only the sounds since the last dump.
    void ForgetRecordedSounds();
    // The current frame as a PNG; false when it cannot be written.
    bool Screenshot(const std::string& path, int width, int height);

private:
    // TurnInProgress for the launcher already found: settle asks every frame.
    bool TurnInProgress(const Shooter& shooter);

    std::unique_ptr<engine::World> world_;
    engine::RecordingAudioDevice* recorder_ = nullptr;  // owned by the world
    Records records_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    bool started_ = false;
    std::optional<PlayerData> startPlayerData_;
    engine::sdl::Screenshots screenshots_;
};

}  // namespace twofold
