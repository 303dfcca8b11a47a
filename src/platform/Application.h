// Facts about the running app: platform, screen, network, data directory, date and time, and
// its life (focus, background, quitting).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/DateTime.h"
#include "platform/Screen.h"

namespace engine {

class World;

enum class RuntimePlatform { Android, IPhone, Desktop };
// "android" or "desktop", as settings and command lines name the two the app can run as.
std::optional<RuntimePlatform> ParsePlatformName(std::string_view name);

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Application {
public:
    explicit Application(World& world);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The platform the app reports; the one it was built for unless set (the script mode
    // does).
    RuntimePlatform platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }

    NetworkReachability internetReachability() const { return reachability_; }
    void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    // Whether any network can be reached now.
    bool IsOnline() const { return reachability_ != NetworkReachability::NotReachable; }

    // The screen's size in pixels, as the backend set it on Screen.
    int screenWidth() const { return Screen::width(); }
    int screenHeight() const { return Screen::height(); }

    // Frames per second the app asks for; -1 leaves the platform's own rate.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // The app's private data directory: created when missing, cleared of the temporary files
    // of interrupted saves, and the preference store is opened in it. Returns false (and keeps
    // everything in memory) when it cannot be made.
    bool UseDataDirectory(const std::string& directory);
    // Empty until UseDataDirectory succeeds.
    const std::string& dataDirectory() const { return dataDirectory_; }
    // A fixed file name in the data directory; empty while there is none.
    std::string DataPath(std::string_view name) const;

    // Opens an address in the platform's browser or store through the opener the backend
    // installs; without one the address is only remembered.
    using UrlOpener = std::function<bool(const std::string& url)>;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void OpenURL(const std::string& url);
    const std::string& lastOpenedURL() const { return lastOpenedURL_; }

    // Whether the window covers the whole display. The backend installs the switch that
    // changes its window (false when it could not); without one (headless) the choice is only
    // remembered.
    using FullscreenSwitch = std::function<bool(bool fullscreen)>;
    void SetFullscreenSwitch(FullscreenSwitch fullscreenSwitch) {
        fullscreenSwitch_ = std::move(fullscreenSwitch);
    }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);

    // The local date and time: the machine's clock, or, after SetDateOverride, the given
    // moment advancing with the world's game time.
    DateTime Now() const;
    void SetDateOverride(const DateTime& now);

    // The app's life, as the backend (or the script mode) hears it from the platform. Each
    // change is passed on at once to every component: OnApplicationFocus, OnApplicationPause.
    bool hasFocus() const { return hasFocus_; }
    void SetFocus(bool hasFocus);
    bool isInBackground() const { return inBackground_; }
    void SetInBackground(bool inBackground);
    // The app is about to end: every component hears OnApplicationQuit, once.
    void NotifyQuitting();
    // The game asks the app to end (the player said so); the backend's loop reads it.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct DateOverride {
        DateTime date;
        double gameTime;  // the world's game time when the override was set
    };

    World& world_;
    RuntimePlatform platform_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate_ = -1;
    std::string dataDirectory_;
    UrlOpener urlOpener_;
    std::string lastOpenedURL_;
    FullscreenSwitch fullscreenSwitch_;
    bool fullscreen_ = false;
    std::optional<DateOverride> override_;
    bool hasFocus_ = true;
    bool inBackground_ = false;
    bool quitting_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
