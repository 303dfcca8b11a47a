// The ways the executable runs: the window, a headless frame run, a screenshot, a script, a
// replay, the game playing itself.
#pragma once

#include "app/CommandLine.h"

namespace twofold {

// Each returns the process exit code.
int RunWindow(const Options& options);
int RunFrames(const Options& options);
int RunScreenshot(const Options& options);
int RunScript(const Options& options);
// Plays a recorded game headless and prints the dump of its last step.
int RunReplay(const Options& options);
int RunAutoplay(const Options& options);

}  // namespace twofold
