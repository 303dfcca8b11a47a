// The names of the menu's buttons, which the scene gives them and the script mode presses
// them by.
#pragma once

namespace twofold::menu_names {

constexpr const char* kPlay = "Button Play";
constexpr const char* kSound = "Button Sound";
constexpr const char* kDailyVideo = "Button Daily Video";
constexpr const char* kRate = "Button Rate";
constexpr const char* kLeaderboard = "Button Leaderboard";
constexpr const char* kReset = "Button Reset";
constexpr const char* kResetConfirm = "Button Reset Confirm";
constexpr const char* kResetCancel = "Button Reset Cancel";
constexpr const char* kQuitConfirm = "Button Quit Confirm";
constexpr const char* kQuitCancel = "Button Quit Cancel";
constexpr const char* kHelp = "Button Help";

}  // namespace twofold::menu_names
