// A recorded game as data: how the app started and what reached it at each step.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/DateTime.h"
#include "platform/InputEvent.h"

namespace twofold {

// The screen's size in pixels from this step on.
struct ScreenChange {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenChange&, const ScreenChange&) = default;
};
// The window's F11 or Alt+Enter.
struct FullscreenToggle {
    friend bool operator==(const FullscreenToggle&, const FullscreenToggle&) = default;
};
// The local date and time the game sees from this step on, advancing with game time.
struct DateChange {
    engine::DateTime date;
    friend bool operator==(const DateChange&, const DateChange&) = default;
};

using ReplayEntry = std::variant<engine::InputEvent, ScreenChange, FullscreenToggle, DateChange>;

// What comes before step `step` (1 for the first step after the splash is loaded), in the
// order it came.
struct ReplayStep {
    uint64_t step = 0;
    std::vector<ReplayEntry> entries;
    friend bool operator==(const ReplayStep&, const ReplayStep&) = default;
};

struct ReplayStart {
    std::string version;
    std::string build;
    unsigned long long seed = 0;
    bool android = false;
    bool network = true;
    bool fullscreen = false;
    ScreenChange screen;
    engine::DateTime date;
    // The data directory's files by name, as they were before the game read any.
    std::map<std::string, std::string> files;
    friend bool operator==(const ReplayStart&, const ReplayStart&) = default;
};

struct Replay {
    ReplayStart start;
    std::vector<ReplayStep> steps;
    // The number of steps the window ran, and the dump of its last, when it closed properly;
    // a recording cut short (the game killed) has neither and replays to its last step.
    std::optional<uint64_t> endStep;
    std::optional<std::string> finalDump;
    // What reached the app after its last step, before the window closed (the focus lost as
    // it closes): the final dump has seen it.
    std::vector<ReplayEntry> afterLastStep;

    // The step the replay ends on.
    uint64_t LastStep() const {
        const uint64_t last = steps.empty() ? 0 : steps.back().step;
        return endStep ? *endStep : last;
    }
    friend bool operator==(const Replay&, const Replay&) = default;
};

}  // namespace twofold
