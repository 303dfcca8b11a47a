// The window's game recorded.
#include "app/ReplayRecorder.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/BuildFingerprint.h"
#include "app/ReplayDataDirectory.h"
#include "app/StateDump.h"
#include "app/Version.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace twofold {

// Records a running game by keeping a queue, pending_, between steps. The constructor writes the
// start line, Deliver and FullscreenToggled add to the queue as things happen, and BeforeStep adds
// screen and date changes, then writes the queue as one step line and empties it. Finish writes
// what is left with the dump, so it must come after the last step.
ReplayRecorder::ReplayRecorder(const std::string& path, engine::World& world,
                               unsigned long long seed)
    : world_(world), writer_(path), screen_{engine::Screen::width(), engine::Screen::height()} {
    engine::Application& app = world.application();
    ReplayStart start;
    start.version = VersionText();
    start.build = BuildFingerprint();
    start.seed = seed;
    start.android = app.platform() == engine::RuntimePlatform::Android;
    start.network = app.IsOnline();
    start.fullscreen = app.fullscreen();
    start.screen = screen_;
    start.date = engine::Application::MachineNow();
    start.files = ReadDataFiles(app.dataDirectory());
    // A replay written into the data directory is not one of the game's files.
    std::error_code ec;
    // The writer opened the file before this body ran, so it exists and can be matched however its
    // path is spelled. A failed comparison gives false and keeps the entry.
    std::erase_if(start.files, [&](const auto& file) {
        return std::filesystem::equivalent(app.DataPath(file.first), path, ec);
    });
    app.SetDateOverride(start.date);
    writer_.WriteStart(start);
}

void ReplayRecorder::Deliver(const engine::InputEvent& event) {
    engine::Deliver(event, world_);
    pending_.entries.emplace_back(event);
}

void ReplayRecorder::FullscreenToggled() {
    pending_.entries.emplace_back(FullscreenToggle{});
}

void ReplayRecorder::BeforeStep() {
    const ScreenChange screen{engine::Screen::width(), engine::Screen::height()};
    if (screen != screen_) {
        screen_ = screen;
        pending_.entries.emplace_back(screen);
    }
    engine::Application& app = world_.application();
    const engine::DateTime now = engine::Application::MachineNow();
    // With a slack of 2, a gap of 2 seconds is left alone and one of 3, ahead or behind, sets the
    // date.
    if (std::llabs(now.SecondsSinceMin() - app.Now().SecondsSinceMin()) > kDateSlackSeconds) {
        app.SetDateOverride(now);
        pending_.entries.emplace_back(DateChange{now});
    }
    pending_.step = world_.clock().frameCount() + 1;
    // frameCount() counts finished steps, hence the 1 added above. With no input at all, the first
    // line written is for step 60, as 60 - 0 reaches the limit.
    if (!pending_.entries.empty() || pending_.step - lastWritten_ >= kMostStepsUnwritten) {
        writer_.WriteStep(pending_);
        lastWritten_ = pending_.step;
        pending_.entries.clear();
    }
}

void ReplayRecorder::Finish() {
    pending_.step = world_.clock().frameCount();
    writer_.WriteEnd(pending_, DumpState(world_));
    if (!writer_.ok()) engine::Log::Error("the replay could not be written whole");
}

}  // namespace twofold
