// Choosing the video drivers that show a window.
#include "platform/sdl/DisplayDrivers.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace engine::sdl {
namespace {

bool DrawsNowhere(std::string_view driver) {
    constexpr std::array<std::string_view, 3> kInvisible = {"offscreen", "dummy", "evdev"};
    for (std::string_view name : kInvisible) {
        if (driver == name) return true;
    }
    return false;
}

// A Wayland client connects to the socket its environment names: a descriptor handed over,
// a display named, or the default display in the runtime directory.
bool WaylandNamed() {
    return std::getenv("WAYLAND_SOCKET") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("XDG_RUNTIME_DIR") != nullptr;
}

}  // namespace

std::string DisplayDrivers(const std::vector<std::string>& drivers, bool waylandNamed) {
    std::string list;
    for (const std::string& driver : drivers) {
        if (DrawsNowhere(driver) || (driver == "wayland" && !waylandNamed)) continue;
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

std::string DisplayDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        drivers.emplace_back(SDL_GetVideoDriver(i));
    return DisplayDrivers(drivers, WaylandNamed());
}

}  // namespace engine::sdl
