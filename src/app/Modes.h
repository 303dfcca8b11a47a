// The ways the executable runs: the window, a headless frame run, a screenshot, a script.
#pragma once

#include "app/CommandLine.h"

namespace twofold {

// Each returns the process exit code.
int RunWindow(const Options& options);
int RunFrames(const Options& options);
int RunScreenshot(const Options& options);
int RunScript(const Options& options);

}  // namespace twofold
