// The command line: options, values, and the combinations that make no sense.
#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "platform/TempDirectory.h"

namespace twofold {
namespace {

// Checks the command line in its two stages. ParseCommandLine turns the arguments, given without a
// program name, into Options, and throws UsageError for values and combinations that cannot be
// used. CheckOptionPaths takes the parsed options and compares their paths with what is on the
// disk, throwing the same type. The tests for accepted options read single fields back, while
// those for refused ones walk through tables of argument lists, so a new rule usually means a new
// row.
TEST(CommandLine, ReadsEveryOption) {
    const Options o = ParseCommandLine({"--headless", "--screenshot", "a.png", "--frames", "5",
                                        "--size", "320x480", "--seed", "42", "--data-dir", "d"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "d");
    // An empty command line is valid and leaves the defaults in place.
    EXPECT_EQ(ParseCommandLine({}).width, 540);
    // --stats is taken here without --headless; the refused rows below hold the two together.
    EXPECT_TRUE(ParseCommandLine({"--stats", "--size", "320x480"}).stats);
    EXPECT_FALSE(ParseCommandLine({}).stats);
}

// The window's options, and --verbose, which every mode takes.
TEST(CommandLine, ReadsTheWindowOptions) {
    const Options o = ParseCommandLine({"--fullscreen", "--no-sound", "--verbose"});
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.noSound);
    EXPECT_TRUE(o.verbose);
    const Options none = ParseCommandLine({});
    EXPECT_FALSE(none.fullscreen);
    EXPECT_FALSE(none.noSound);
    EXPECT_FALSE(none.verbose);
    // --verbose goes with a headless run, while --fullscreen and --no-sound next to --headless are
    // among the refused rows.
    EXPECT_TRUE(ParseCommandLine({"--headless", "--frames", "2", "--verbose"}).verbose);
    // The usage has to list each option after two spaces and with a space behind it, so a longer
    // option that merely begins the same way does not count.
    for (const std::string option : {"--fullscreen", "--no-sound", "--verbose"}) {
        EXPECT_NE(std::string(UsageText()).find("  " + option + " "), std::string::npos) << option;
    }
}

// Headless the bot plays a number of shots; the window's attract mode takes none.
TEST(CommandLine, ReadsAutoplay) {
    const Options headless = ParseCommandLine({"--headless", "--autoplay", "250", "--seed", "1"});
    EXPECT_TRUE(headless.autoplay);
    EXPECT_EQ(headless.autoplayShots, 250);
    EXPECT_EQ(headless.seed, 1u);
    const Options window = ParseCommandLine({"--autoplay", "--size", "320x480"});
    EXPECT_TRUE(window.autoplay);
    // No count was given, so the field tests false, where the headless run above holds 250.
    EXPECT_FALSE(window.autoplayShots);
    // Shows that --autoplay did not take the --size after it as its count.
    EXPECT_EQ(window.width, 320);
    EXPECT_FALSE(ParseCommandLine({}).autoplay);
}

TEST(CommandLine, RejectsWhatCannotBeUsed) {
    // Some rows hold one bad option: unknown, without its value, negative, zero, not a number, or
    // a number with text behind it such as 5x. The others join options that are fine alone. Rows
    // with a bad --frames value carry --headless because --frames is refused without it, as the
    // row with 3 shows, and the value would then go untested. A replay takes no seed, size,
    // platform or network option, since the recording's start holds those itself.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--headless", "--frames", "-1"},
        {"--headless", "--frames", "ten"},
        {"--headless", "--frames", "5x"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--seed", "-3"},
        {"--data-dir", ""},
        {"--headless", "--script", ""},
        {"--headless", "--screenshot", ""},
        {"--frames", "3"},
        {"--screenshot", "a.png"},
        {"--headless", "--script", "s", "--screenshot", "a.png"},
        {"--headless", "--script", "s", "--frames", "2"},
        {"--headless", "--stats"},
        {"--headless", "--screenshot", "a.png", "--stats"},
        {"--headless", "--fullscreen"},
        {"--headless", "--script", "s", "--no-sound"},
        {"--fullscreen", "on"},
        {"--record", ""},
        {"--replay", ""},
        {"--headless", "--record", "r"},
        {"--record", "r", "--replay", "q"},
        {"--headless", "--replay", "q", "--script", "s"},
        {"--headless", "--replay", "q", "--frames", "2"},
        {"--replay", "q", "--seed", "1"},
        {"--replay", "q", "--size", "320x480"},
        {"--headless", "--replay", "q", "--platform", "android"},
        {"--replay", "q", "--network", "off"},
        {"--replay", "q", "--fullscreen"},
        {"--headless", "--autoplay"},
        {"--headless", "--autoplay", "0"},
        {"--headless", "--autoplay", "ten"},
        {"--autoplay", "5"},
        {"--headless", "--autoplay", "5", "--script", "s"},
        {"--headless", "--autoplay", "5", "--frames", "2"},
        {"--autoplay", "--replay", "q"},
        {"--autoplay", "--record", "r"},
        {"--headless", "--autoplay", "5", "--replay", "q"},
    };
    for (const auto& args : bad) {
        // The joined arguments tell which row was accepted; EXPECT_THROW does not stop the loop,
        // so the remaining rows still run.
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_THROW(ParseCommandLine(args), UsageError) << joined;
    }
}

// Paths whose kind is wrong before anything runs: a script or a screenshot that names a
// directory, a data directory that names a file.
TEST(CommandLine, RejectsPathsOfTheWrongKind) {
    const testing_support::TempDirectory dir;
    const std::string file = dir.File("file");
    // This one file serves as script, as replay and as the path that is no directory. It also
    // makes dir non-empty, which the last row below relies on.
    std::ofstream(file) << "dump\n";
    // The whole message is compared. For a path below a file it names both the path as given and
    // the part in the way: for file/sub/dir that is file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--headless", "--script", dir.path()},
         "bad value for --script: '" + dir.path() + "' is a directory"},
        {{"--headless", "--screenshot", dir.path()},
         "bad value for --screenshot: '" + dir.path() + "' is a directory"},
        {{"--data-dir", file}, "bad value for --data-dir: '" + file + "' is not a directory"},
        {{"--data-dir", file + "/sub/dir"},
         "bad value for --data-dir: '" + file + "/sub/dir' ('" + file + "' is not a directory)"},
        {{"--record", dir.path()}, "bad value for --record: '" + dir.path() + "' is a directory"},
        {{"--headless", "--replay", dir.path()},
         "bad value for --replay: '" + dir.path() + "' is a directory"},
        // The directory holds a file: a replay would write its own over the player's.
        {{"--headless", "--replay", file, "--data-dir", dir.path()},
         "bad value for --data-dir: '" + dir.path() +
             "' is not empty (a replay plays in a new or empty directory)"},
    };
    for (const auto& [args, message] : bad) {
        SCOPED_TRACE(message);
        try {
            CheckOptionPaths(ParseCommandLine(args));
            // Reached only when neither call threw. It records the failure and lets the loop go on
            // to the next row.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            // message is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(e.what(), message);
        }
    }
    // A script file, '-', a data directory that exists or is still to be made.
    EXPECT_NO_THROW(CheckOptionPaths(ParseCommandLine({"--headless", "--script", file})));
    EXPECT_NO_THROW(CheckOptionPaths(ParseCommandLine({"--headless", "--script", "-"})));
    EXPECT_NO_THROW(CheckOptionPaths(ParseCommandLine({"--data-dir", dir.path()})));
    // Neither new nor new/sub exists, and that is accepted; what gets refused above is an existing
    // part that is not a directory.
    EXPECT_NO_THROW(CheckOptionPaths(ParseCommandLine({"--data-dir", dir.File("new/sub")})));
    // The file holds no replay, yet it passes: this stage looks at the kind of path and leaves the
    // content to the reader. The data directory is still to be made, so it counts as new, where
    // dir itself was refused for holding a file.
    EXPECT_NO_THROW(CheckOptionPaths(
        ParseCommandLine({"--headless", "--replay", file, "--data-dir", dir.File("new")})));
}

TEST(CommandLine, ReadsTheReplayOptions) {
    EXPECT_EQ(ParseCommandLine({"--record", "r.replay"}).record, "r.replay");
    // A replay does take --data-dir, unlike the options that would change how the recording plays.
    const Options headless =
        ParseCommandLine({"--headless", "--replay", "r.replay", "--data-dir", "d"});
    EXPECT_EQ(headless.replay, "r.replay");
    EXPECT_TRUE(headless.headless);
    // Sound may be switched off for a replay in the window, although --fullscreen is refused with
    // --replay.
    EXPECT_EQ(ParseCommandLine({"--replay", "r.replay", "--no-sound"}).replay, "r.replay");
    for (const std::string option : {"--record FILE", "--replay FILE", "--headless --replay FILE"})
        EXPECT_NE(std::string(UsageText()).find("  " + option + " "), std::string::npos) << option;
}

}  // namespace
}  // namespace twofold
