// A game scene with a full field, kept live for as long as a benchmark runs. The row timer
// brings a row in after half a minute or more, and a ninth row ends the game: a benchmark of
// some tens of thousands of frames would time mostly the game-over panel. So each game is
// played for a fixed stretch of game time and then laid out afresh, with the timing paused;
// a game that is found over all the same, or its field no longer the one laid out, fails the
// benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BenchScript.h"

#include "app/HeadlessApp.h"
#include "platform/Vec2.h"
#include "platform/sdl/SurfaceTarget.h"

namespace bench {

class LiveField {
public:
    // Resting leaves the launcher alone; Aiming keeps a finger down, sweeping the aim to and
    // fro a little every frame.
    enum class Finger { Resting, Aiming };
    // Drawn keeps a software-rendered surface of the screen's size, drawn as the window draws
    // (frame after frame on the same surface, in the window's pixel format).
    enum class Drawing { None, Drawn };

    // `game` is the script that starts the game and lays its field out (FullFieldGame()).
    LiveField(benchmark::State& state, int width, int height, Finger finger,
              Drawing drawing = Drawing::None, std::string game = FullFieldGame());

    twofold::HeadlessApp& app() { return *app_; }
    // Before a timed frame, outside any pause: when this game has run its stretch, checks it
    // and lays out a new one, with the timing paused.
    void KeepLive();
    // The same in two steps, for a caller that pauses the timing itself: whether this game
    // has run its stretch; then the check and a new game.
    bool Due() const;
    void Renew();
    // One frame of the game, with the finger's move.
    void Frame();
    // Draws the frame on the surface (Drawing::Drawn only).
    void Draw();
    // Fails the benchmark unless the game is live: not over, no panel over it, the field as
    // it was laid out, and, while aiming, a landing slot found. Run it once more after the
    // timed loop.
    void Check();

private:
    void NewGame();

    benchmark::State& state_;
    int width_;
    int height_;
    Finger finger_;
    Drawing drawing_;
    std::string game_;
    nlohmann::json laidOut_;
    int sweep_ = 0;
    std::vector<engine::Vec2> sweepPoints_;
    std::unique_ptr<twofold::HeadlessApp> app_;
    std::optional<engine::sdl::SurfaceTarget> target_;
};

}  // namespace bench
