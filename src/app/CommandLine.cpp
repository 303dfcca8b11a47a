// Parsing of the command line.
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "platform/Application.h"

namespace twofold {

namespace {

// Turns the program's arguments into an Options value and rejects what cannot be used.
// ParseCommandLine reads from left to right, converting and range-checking values as it meets
// them, and then tests which options may stand together. CheckOptionPaths is a separate step on
// the parsed options, because it has to look at the file system. Problems are thrown as
// UsageError, so a caller never receives half-read options.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign; for an
    // unsigned T it refuses a minus sign as well.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text and overflow show up in ec. Trailing characters show up in ptr: "12abc" reads 12
    // and stops at the 'a', short of end.
    if (ec != std::errc() || ptr != end || value < min || value > max) {
        throw UsageError("bad value for " + option + ": '" + text + "'");
    }
    return value;
}

// Splits at the first 'x', so "540x960x2" leaves "960x2" as the height, which ParseNumber refuses,
// as it does an empty half.
void ParseSize(const std::string& text, Options& options) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw UsageError("bad value for --size: '" + text + "' (WxH)");
    options.width = ParseNumber<int>("--size", text.substr(0, x), 16, 16384);
    options.height = ParseNumber<int>("--size", text.substr(x + 1), 16, 16384);
    // Kept apart from the numbers because an explicit 540x960 equals the defaults, and --replay
    // must tell the two cases apart.
    options.sizeGiven = true;
}

// An option's path value; empty text names nothing.
const std::string& PathValue(const std::string& option, const std::string& text) {
    if (text.empty()) throw UsageError("bad value for " + option + ": ''");
    return text;
}

// The error_code overload does not throw on a file system error; a path that is missing or cannot
// be examined counts as no directory.
bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

// An option given twice keeps its last value. The combination tests wait until the loop is done,
// so the order of the options does not matter to them.
Options ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so a branch must call this just once. The
        // next argument is taken whatever it looks like: "--script --stats" names a script
        // "--stats". The reference arg still points at the option itself after i has moved.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--no-sound") {
            options.noSound = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--frames") {
            options.frames = ParseNumber<int>(arg, value(), 0, std::numeric_limits<int>::max());
        } else if (arg == "--screenshot") {
            options.screenshot = PathValue(arg, value());
        } else if (arg == "--script") {
            options.script = PathValue(arg, value());
        } else if (arg == "--autoplay") {
            options.autoplay = true;
            // The count is optional: the window's attract mode takes none.
            if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
                // A following word without a leading dash is taken as the count, so "--autoplay
                // fast" is a bad value and not a separate argument. After "--autoplay --seed 5"
                // the count stays unset and --seed is read on the next round.
                options.autoplayShots = ParseNumber<long long>(arg, value(), 1, 1'000'000'000);
            }
        } else if (arg == "--seed") {
            options.seed = ParseNumber<unsigned long long>(
                arg, value(), 0, std::numeric_limits<unsigned long long>::max());
        } else if (arg == "--record") {
            options.record = PathValue(arg, value());
        } else if (arg == "--replay") {
            options.replay = PathValue(arg, value());
        } else if (arg == "--data-dir") {
            options.dataDir = PathValue(arg, value());
        } else if (arg == "--platform") {
            options.platform = value();
            // The parse result is only tested here; the option keeps the text, and the mode that
            // uses it parses it again.
            if (!engine::ParsePlatformName(*options.platform)) {
                throw UsageError("bad value for --platform: '" + *options.platform +
                                 "' (android or desktop)");
            }
        } else if (arg == "--network") {
            const std::string& v = value();
            if (v != "on" && v != "off") {
                throw UsageError("bad value for --network: '" + v + "' (on or off)");
            }
            // Being optional, this keeps "off" distinct from not given at all.
            options.network = v == "on";
        } else if (arg == "--size") {
            ParseSize(value(), options);
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    // Help and version skip the combination tests below, so "--help --frames 5" still shows the
    // help. A bad value or an unknown option has already thrown by now.
    if (options.help || options.version) return options;
    // These optionals are tested for presence, not value, so "--frames 0" counts as given.
    if (!options.headless && (options.screenshot || options.script || options.frames)) {
        throw UsageError("--frames, --screenshot and --script need --headless");
    }
    if (options.headless && options.stats) {
        throw UsageError("--stats is for the window, not --headless");
    }
    if (options.headless && (options.fullscreen || options.noSound)) {
        throw UsageError("--fullscreen and --no-sound are for the window, not --headless");
    }
    if (options.autoplay && (options.script || options.screenshot || options.frames)) {
        throw UsageError("--autoplay cannot be used with --script, --screenshot or --frames");
    }
    if (options.autoplay && (options.replay || options.record)) {
        throw UsageError("--autoplay cannot be used with --replay or --record");
    }
    // The headless bot stops at a number of shots, and RunAutoplay reads the count without testing
    // it, so it must be set here. The window's attract mode ends on a person's input and needs
    // none.
    if (options.headless && options.autoplay && !options.autoplayShots) {
        throw UsageError("--headless --autoplay needs the number of shots");
    }
    if (!options.headless && options.autoplayShots) {
        throw UsageError("--autoplay N needs --headless (the window's --autoplay takes no count)");
    }
    if (options.script && options.screenshot) {
        throw UsageError("--script and --screenshot cannot be used together");
    }
    if (options.script && options.frames) {
        throw UsageError("--script and --frames cannot be used together");
    }
    if (options.record && (options.headless || options.replay)) {
        throw UsageError("--record is for the window's own game, not --headless or --replay");
    }
    if (options.replay && (options.script || options.screenshot || options.frames)) {
        throw UsageError("--replay cannot be used with --script, --screenshot or --frames");
    }
    // Presence is what counts here too: "--network off" is refused just like "--network on".
    // Options such as --no-sound and --data-dir are left out of the test and stay usable with a
    // replay.
    if (options.replay && (options.seed || options.sizeGiven || options.platform ||
                           options.network || options.fullscreen)) {
        throw UsageError(
            "--replay takes the seed, size, platform, network and fullscreen from the file");
    }
    return options;
}

void CheckOptionPaths(const Options& options) {
    for (const auto& [option, path] :
         {std::pair{"--script", options.script}, std::pair{"--screenshot", options.screenshot},
          std::pair{"--record", options.record}, std::pair{"--replay", options.replay}}) {
        // "-" stands for standard input in --script, so it is not looked up as a path.
        if (path && *path != "-" && IsDirectory(*path)) {
            throw UsageError(std::string("bad value for ") + option + ": '" + *path +
                             "' is a directory");
        }
    }
    if (options.dataDir) {
        // The nearest part of the path that exists must be a directory for the rest to be
        // made in it.
        std::filesystem::path existing = *options.dataDir;
        std::error_code ec;
        // Climbs until something exists: for "saves/a/b" with only "saves" present it stops at
        // "saves". A relative path with no existing part ends up empty, which passes, since its
        // first directory would be made in the current one.
        while (!existing.empty() && !std::filesystem::exists(existing, ec))
            existing = existing.parent_path();
        if (!existing.empty() && !IsDirectory(existing.string())) {
            // Each text begins with the quote that closes the path in the message. If "notes.txt"
            // is a file, "notes.txt/run" is reported as 'notes.txt/run' ('notes.txt' is not a
            // directory), naming the part that blocks it.
            const std::string what = existing.string() == *options.dataDir
                                         ? "' is not a directory"
                                         : "' ('" + existing.string() + "' is not a directory)";
            throw UsageError("bad value for --data-dir: '" + *options.dataDir + what);
        }
        // A replay writes its own starting files there: never over what a player keeps.
        if (options.replay && IsDirectory(*options.dataDir) &&
            !std::filesystem::is_empty(*options.dataDir, ec)) {
            // is_empty gives false when it fails, so a directory that cannot be read is refused
            // here as well.
            throw UsageError("bad value for --data-dir: '" + *options.dataDir +
                             "' is not empty (a replay plays in a new or empty directory)");
        }
    }
}

// Adjacent literals join into one string with static lifetime, so the caller has nothing to free.
// The default size is written out by hand and must be kept in step with width and height in
// Options.
const char* UsageText() {
    return "usage: twofold [options]\n"
           "  (no options)              open the game window\n"
           "  --size WxH                window or screenshot size in pixels (default 540x960)\n"
           "  --seed N                  seed every random draw\n"
           "  --data-dir DIR            the private data directory (player file, preferences)\n"
           "  --stats                   on closing the window, print frames presented, frame\n"
           "                            time median and 99th percentile, CPU and pixels\n"
           "                            presented per second\n"
           "  --fullscreen              start covering the whole display (F11 or Alt+Enter\n"
           "                            switch; the choice is kept for the next start)\n"
           "  --no-sound                open no audio device: silent for this run, the sound\n"
           "                            setting unchanged\n"
           "  --verbose                 print the debug log (SDL's included), not errors only\n"
           "  --platform NAME           run as android (ads, shown as test ads) or desktop\n"
           "  --network on|off          whether the platform reports a network connection\n"
           "  --record FILE             write the window's game into FILE as it plays, to\n"
           "                            replay it (attach it to a bug report)\n"
           "  --replay FILE             play a recorded game again in the window\n"
           "  --headless                run without a window or audio device, 1/60 s frames\n"
           "  --headless --frames N     run N frames from the splash and exit\n"
           "  --headless --screenshot FILE [--frames N] [--size WxH]\n"
           "                            render frame N (default 1) into a PNG\n"
           "  --headless --script FILE  run a QA script ('-' for standard input)\n"
           "  --headless --replay FILE [--data-dir DIR]\n"
           "                            play a recorded game and print its last step's dump;\n"
           "                            it plays in a new temporary data directory (or in\n"
           "                            DIR, which must be new or empty)\n"
           "  --autoplay                the game plays itself in the window until a key or a\n"
           "                            tap, in a data directory of its own\n"
           "  --headless --autoplay N   the game plays N shots by itself and prints its figures\n"
           "  --help                    show this text\n"
           "  --version                 show the version\n";
}

}  // namespace twofold
