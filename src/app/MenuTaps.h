// The script mode's presses of the splash and menu controls.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace twofold {

class HeadlessApp;

// Whether name is a menu control (play, sound, daily-video, menu-rate, leaderboard, reset,
// reset-confirm, reset-cancel, quit-confirm, quit-cancel, menu-help) or the key press any-key.
bool IsMenuTap(const std::string& name);
// Presses it and runs one frame. A menu control that is not on screen ignores the press (the
// frame still runs); outside the menu the control names are refused.
void TapMenuControl(HeadlessApp& app, const std::string& name);

// The menu's panels shown now, by their script names: "reset-confirm", "quit-confirm",
// "daily-gift", "help", "no-reward".
std::vector<std::string> MenuPanelsShown(engine::World& world);

}  // namespace twofold
