// Records the window's game into a replay file as it plays: the start, then before each step
// what reached the app, then, when the window closes, the dump of the last step.
#pragma once

#include <cstdint>
#include <string>

#include "app/Replay.h"
#include "app/ReplayFile.h"
#include "platform/InputEvent.h"

namespace engine {
class World;
}

namespace twofold {

class ReplayRecorder {
public:
    // The local clock may run this far from the date the game sees before the date is set
    // again (and recorded): game time runs a little behind the wall clock after slow frames.
    static constexpr int64_t kDateSlackSeconds = 2;
    // A step line is written at least this often, so that a game killed while nobody touches
    // it still replays to within a second of its end.
    static constexpr uint64_t kMostStepsUnwritten = 60;

    // Writes the start line: the data directory's files as they are now, the seed, and the
    // platform, network, fullscreen choice and screen the app has; from now on the game sees
    // the local date as recorded. Call with the data directory open, before the first scene
    // loads. Throws std::runtime_error when the file cannot be written.
    ReplayRecorder(const std::string& path, engine::World& world, unsigned long long seed);

    // What reached the app from the platform: delivered to the world and kept for the next
    // step's line.
    void Deliver(const engine::InputEvent& event);
    // The window's fullscreen switch, already made.
    void FullscreenToggled();
    // Before each step: notes a changed screen and a date the local clock has left behind,
    // and writes what the step takes.
    void BeforeStep();
    // After the last step: the end line, with the number of steps run, what reached the app
    // since, and the dump.
    void Finish();

private:
    engine::World& world_;
    ReplayWriter writer_;
    ReplayStep pending_;
    uint64_t lastWritten_ = 0;
    ScreenChange screen_;
};

}  // namespace twofold
