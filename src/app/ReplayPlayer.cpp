// A replay played into a world.
#include "app/ReplayPlayer.h"

#include <variant>

#include "app/Fullscreen.h"
#include "app/PlatformSettings.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace twofold {

ReplayPlayer::ReplayPlayer(const Replay& replay) : replay_(replay), screen_(replay.start.screen) {}

void ReplayPlayer::ApplyStart(engine::World& world) const {
    const ReplayStart& start = replay_.start;
    engine::Screen::Set(start.screen.width, start.screen.height);
    engine::Application& app = world.application();
    app.SetFullscreen(start.fullscreen);
    // The settings file came back with the data directory; what the app ran as wins over it.
    PlatformSettings settings = PlatformSettings::Read(world);
    settings.platform =
        start.android ? engine::RuntimePlatform::Android : engine::RuntimePlatform::Desktop;
    settings.network = start.network;
    settings.ApplyTo(world);
    app.SetDateOverride(start.date);
}

bool ReplayPlayer::BeforeStep(engine::World& world) {
    if (step_ >= replay_.LastStep()) {
        Finish(world);
        return false;
    }
    ++step_;
    if (next_ < replay_.steps.size() && replay_.steps[next_].step == step_) {
        Feed(replay_.steps[next_].entries, world);
        ++next_;
    }
    // Set every step: a window showing the replay sets its own size as it pumps.
    engine::Screen::Set(screen_.width, screen_.height);
    return true;
}

void ReplayPlayer::Finish(engine::World& world) {
    if (finished_) return;
    finished_ = true;
    Feed(replay_.afterLastStep, world);
}

void ReplayPlayer::Feed(const std::vector<ReplayEntry>& entries, engine::World& world) {
    for (const ReplayEntry& entry : entries) {
        if (const auto* event = std::get_if<engine::InputEvent>(&entry)) {
            engine::Deliver(*event, world);
        } else if (const auto* screen = std::get_if<ScreenChange>(&entry)) {
            screen_ = *screen;
        } else if (std::holds_alternative<FullscreenToggle>(entry)) {
            ToggleFullscreen(world);
        } else {
            world.application().SetDateOverride(std::get<DateChange>(entry).date);
        }
    }
}

}  // namespace twofold
