// The video drivers SDL may choose by itself for the window. SDL's own list ends with drivers
// that draw nowhere (offscreen, dummy); left to itself where no display can be opened, it
// falls back to one of them and the game runs on, invisibly.
#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

// The names in `drivers` (SDL's order of preference) of the drivers that show a window,
// joined by commas as SDL's video driver hint takes them. Wayland is left out when nothing
// names a Wayland display: its library then cannot connect, and says so on the terminal.
std::string DisplayDrivers(const std::vector<std::string>& drivers, bool waylandNamed);

// The same for the drivers built into SDL, with Wayland named by this process's environment.
std::string DisplayDrivers();

}  // namespace engine::sdl
