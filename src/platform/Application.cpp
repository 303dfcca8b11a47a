// Facts about the running app, and the local clock with its game-time override.
#include "platform/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/World.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {

// Keeps the app's own state and tells the world when part of it changes. Focus and background
// changes are passed on only when the value differs, and quitting only once. The date comes from
// the machine's clock until an override is set; from then on it follows the world's game time, so
// it stands still while that clock is held.
RuntimePlatform BuiltPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::Desktop;
#endif
}

DateTime LocalClock() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return DateTime::Min();
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Its seconds can
    // reach 60 in a leap second, which is held at 59.
    return DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, std::min(local.tm_sec, 59))
        .value_or(DateTime::Min());
}

}  // namespace

// The match is exact, case included. Other names, "iphone" among them, give nullopt.
std::optional<RuntimePlatform> ParsePlatformName(std::string_view name) {
    if (name == "android") return RuntimePlatform::Android;
    if (name == "desktop") return RuntimePlatform::Desktop;
    return std::nullopt;
}

Application::Application(World& world) : world_(world), platform_(BuiltPlatform()) {}
Application::~Application() = default;

bool Application::UseDataDirectory(const std::string& directory) {
    Files::Result made = Files::CreateDirectories(directory);
    if (!made.ok) {
        Log::Error("no data directory, keeping data in memory: " + made.error);
        return false;
    }
    // Assigned only once the directory exists, so a failed call leaves DataPath with its earlier
    // base.
    dataDirectory_ = directory;
    // Writes cut short by an earlier end of the app leave their temporary files behind.
    if (const int removed = Files::RemoveStaleTemporaries(directory); removed > 0)
        Log::Debug("removed " + std::to_string(removed) + " unfinished save(s) from " + directory);
    world_.preferences().Open(directory);
    return true;
}

std::string Application::DataPath(std::string_view name) const {
    return Files::Join(dataDirectory_, name);
}

void Application::OpenURL(const std::string& url) {
    // Stored before the opener runs, so the address is remembered even when opening fails.
    lastOpenedURL_ = url;
    if (urlOpener_ && !urlOpener_(url)) Log::Error("cannot open " + url);
}

void Application::SetFullscreen(bool fullscreen) {
    // A switch that returns false leaves fullscreen_ at its earlier value, so the flag keeps
    // matching the window.
    if (fullscreenSwitch_ && !fullscreenSwitch_(fullscreen)) return;
    fullscreen_ = fullscreen;
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    // Stored before the world is told, so a hook that asks hasFocus() already sees the new value.
    hasFocus_ = hasFocus;
    world_.SendApplicationFocus(hasFocus);
}

void Application::SetInBackground(bool inBackground) {
    if (inBackground_ == inBackground) return;
    inBackground_ = inBackground;
    world_.SendApplicationPause(inBackground);
}

void Application::NotifyQuitting() {
    if (quitting_) return;
    // Set before sending, so a hook that calls this again cannot start a second round.
    quitting_ = true;
    world_.SendApplicationQuit();
}

DateTime Application::Now() const {
    if (!override_) return LocalClock();
    // Whole seconds of game time since the override; the epsilon keeps 60 frames of 1/60 s
    // at one full second.
    const double elapsed = world_.clock().time() - override_->gameTime;
    // With the override set at game time 10 and the clock now at 12.5, elapsed is 2.5 and the date
    // moves on by 2 seconds.
    return override_->date.AddSeconds(static_cast<int64_t>(std::floor(elapsed + 1e-7)));
}

void Application::SetDateOverride(const DateTime& now) {
    // Date and game time are taken together; a later call replaces both, and the count starts
    // again from zero.
    override_ = DateOverride{now, world_.clock().time()};
}

}  // namespace engine
