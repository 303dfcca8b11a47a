// Scene set-ups for the benchmarks.
#include "BenchScript.h"

#include <sstream>
#include <stdexcept>

#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"

namespace bench {

// The helpers here build script text and run it: ScreenLine and FullFieldGame return whole lines
// ending in a newline, so callers can join them before passing them on.
void RunScript(twofold::HeadlessApp& app, const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    twofold::ScriptRunner runner(app, out, err);
    // The exception carries what the runner wrote to err; out is dropped.
    if (runner.Run(script) != 0) throw std::runtime_error("bench script failed: " + err.str());
}

std::string ScreenLine(int width, int height) {
    return "screen " + std::to_string(width) + " " + std::to_string(height) + "\n";
}

std::string FullFieldGame() {
    // Each row is the one above moved one place left, with 2 following 256.
    return "pref isHelpScreenShowed 1\n"
           "start game\n"
           "field\n"
           "2 4 8 16 32 64 128 256\n"
           "4 8 16 32 64 128 256 2\n"
           "8 16 32 64 128 256 2 4\n"
           "16 32 64 128 256 2 4 8\n"
           "32 64 128 256 2 4 8 16\n"
           "64 128 256 2 4 8 16 32\n"
           "128 256 2 4 8 16 32 64\n"
           "256 2 4 8 16 32 64 128\n"
           "end\n"
           "launcher 2\n";
}

}  // namespace bench
