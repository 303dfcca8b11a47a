// Scene set-ups for the benchmarks, written as headless scripts.
#pragma once

#include <string>

namespace twofold {
class HeadlessApp;
}

namespace bench {

// Runs a script on the app to set a scene up; what it prints is not wanted. Throws when the
// script fails.
void RunScript(twofold::HeadlessApp& app, const std::string& text);

// "screen W H", as a script line.
std::string ScreenLine(int width, int height);

// A game as a returning player sees it (no help screen over it) with eight full rows of mixed
// numbers, no two equal ones side by side, and a 2 in the launcher.
std::string FullFieldGame();

}  // namespace bench
