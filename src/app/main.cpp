// Entry point of the twofold executable: reads the command line and runs the chosen mode.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Modes.h"
#include "app/ReplayFile.h"
#include "app/Version.h"
#include "platform/sdl/LibraryLogs.h"

// Works in two stages: the options are parsed and checked, then one mode function runs and its
// result becomes the exit status. Help and version leave with 0 before the library logs are
// routed. Bad usage and a refused replay exit with 2, any other standard exception from a mode
// with 1.
int main(int argc, char** argv) {
    using namespace twofold;
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.help && !options.version) CheckOptionPaths(options);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "twofold: %s\n%s", e.what(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("twofold %s\n", VersionText());
        return 0;
    }
    engine::sdl::RouteLibraryLogs(options.verbose);
    try {
        // The order decides when options combine: a script wins over all the others, and a replay
        // without headless falls through to the screenshot or the window.
        if (options.script) return RunScript(options);
        if (options.replay && options.headless) return RunReplay(options);
        if (options.headless && options.autoplay) return RunAutoplay(options);
        if (options.screenshot) return RunScreenshot(options);
        if (options.headless) return RunFrames(options);
        return RunWindow(options);
    } catch (const ReplayRefused& e) {
        std::fprintf(stderr, "twofold: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "twofold: %s\n", e.what());
        return 1;
    }
}
