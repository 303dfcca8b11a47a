// The command line of the twofold executable: options, their values and the usage text.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace twofold {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The window prints what its frames cost when it closes.
    bool stats = false;
    // The window covers the whole display from the start, whatever the preferences keep.
    bool fullscreen = false;
    // No audio device is opened: the game is silent for this run, the stored sound setting
    // unchanged.
    bool noSound = false;
    // The debug lines of the game's log and of SDL's are printed too, not errors only.
    bool verbose = false;
    std::optional<int> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> script;
    // The game plays itself: in the window as an attract mode, headless for this many shots.
    bool autoplay = false;
    std::optional<long long> autoplayShots;
    std::optional<unsigned long long> seed;
    std::optional<std::string> dataDir;
    // The window writes its game into this file, to be replayed.
    std::optional<std::string> record;
    // Plays a recorded game: in the window, or headless to print its last step's dump.
    std::optional<std::string> replay;
    // Run as this platform ("android" takes the advertising path with the stand-in SDK).
    std::optional<std::string> platform;
    // The network's reachability the platform reports.
    std::optional<bool> network;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
};

// A command line that cannot be used; the text is one line for standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name; throws UsageError.
Options ParseCommandLine(const std::vector<std::string>& args);
// Throws UsageError for a path of the wrong kind: a script or screenshot that names a
// directory, a data directory that names something other than a directory. Paths that do not
// exist yet pass (a data directory is created, a screenshot written). A replay's data directory
// must be new or empty.
void CheckOptionPaths(const Options& options);

const char* UsageText();

}  // namespace twofold
