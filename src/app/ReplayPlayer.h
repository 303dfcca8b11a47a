// Plays a replay into a world: the start as it was recorded, then before each step what
// reached the app before that step in the recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/Replay.h"

namespace engine {
class World;
}

namespace twofold {

class ReplayPlayer {
public:
    // The replay must outlive the player.
    explicit ReplayPlayer(const Replay& replay);

    // Before the first scene loads, with the data directory open: the platform, network,
    // fullscreen choice, screen and date the recording started with (the seed is the caller's,
    // as it comes before the scenes are registered).
    void ApplyStart(engine::World& world) const;
    // Before each step: false once every recorded step has run, and then feeds what came
    // after the last step (once). Otherwise sets the screen and feeds the step's entries.
    bool BeforeStep(engine::World& world);
    // Feeds what came after the last step, unless it was fed already: for a run that stops
    // stepping early, as the window did when the game asked to quit.
    void Finish(engine::World& world);
    uint64_t stepsRun() const { return step_; }

private:
    void Feed(const std::vector<ReplayEntry>& entries, engine::World& world);

    const Replay& replay_;
    size_t next_ = 0;  // the next of replay_.steps to feed
    uint64_t step_ = 0;
    ScreenChange screen_;
    bool finished_ = false;
};

}  // namespace twofold
