// The executable from outside: help, version, usage errors, frame runs, the splash screenshot
// and the script mode's exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunBinary.h"
#include "platform/Texture.h"
#include "platform/sdl/Screenshot.h"

namespace twofold::testing {
namespace {

namespace fs = std::filesystem;

// Starts the built game with arguments and a script, and checks the exit code, both output streams
// and the screenshot it writes. The codes seen here are 0 for success, 2 for a bad option or
// script line, and 1 for a script file that cannot be read. TempDir gives a test a directory named
// after the test and the process id, so that test processes running side by side keep apart; it
// clears leftovers of that name first, and the tests remove the directory at their end.
fs::path TempDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("twofold-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(Executable, HelpAndVersionExitZero) {
    const RunResult help = RunTwofold({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: twofold"), std::string::npos);
    const RunResult version = RunTwofold({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind from position 0 can match only at the very start, so this asks what the output begins
    // with, where find would accept the text further in.
    EXPECT_EQ(version.out.rfind("twofold ", 0), 0u);
}

TEST(Executable, ABadOptionPrintsOneLineAndTheUsageAndExitsTwo) {
    const RunResult r = RunTwofold({"--frames", "many", "--headless"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.empty());
    // The usage has to follow straight after the first line break, which holds the message to one
    // line.
    EXPECT_EQ(r.err.rfind("twofold: bad value for --frames: 'many'\nusage:", 0), 0u) << r.err;
}

// Each names what is wrong in one line, then the usage.
TEST(Executable, ABadScriptOrDataDirectoryPathPrintsOneLineAndTheUsageAndExitsTwo) {
    const fs::path dir = TempDir("paths");
    const fs::path file = dir / "file";
    std::ofstream(file) << "dump\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless", "--script", dir.string()},
         "twofold: bad value for --script: '" + dir.string() + "' is a directory\nusage:"},
        {{"--headless", "--script", "-", "--data-dir", file.string()},
         "twofold: bad value for --data-dir: '" + file.string() + "' is not a directory\nusage:"},
        {{"--headless", "--script", ""}, "twofold: bad value for --script: ''\nusage:"},
    };
    for (const auto& [args, start] : cases) {
        // The row that reads its script from standard input gets a valid one, so its refusal can
        // only come from the data directory.
        const RunResult r = RunTwofold(args, "dump\n");
        EXPECT_EQ(r.exitCode, 2) << start;
        EXPECT_TRUE(r.out.empty()) << start;
        EXPECT_EQ(r.err.rfind(start, 0), 0u) << r.err;
    }
    fs::remove_all(dir);
}

TEST(Executable, HeadlessFramesRunAndExitZero) {
    EXPECT_EQ(RunTwofold({"--headless", "--frames", "30", "--seed", "1"}).exitCode, 0);
}

TEST(Executable, TheSplashScreenshotShowsTheTitleAndBubbles) {
    const fs::path dir = TempDir("splash");
    const fs::path png = dir / "splash.png";
    const RunResult r = RunTwofold(
        {"--headless", "--screenshot", png.string(), "--frames", "3", "--size", "270x480"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto image = engine::sdl::ReadImage(png.string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 270);
    EXPECT_EQ(image->height(), 480);
    // A blank frame has one colour; the splash has text, bubbles and a gradient.
    std::vector<uint32_t> colours;
    // Every fourth pixel each way is enough: 68 columns by 120 rows, 8160 samples of the 270x480
    // image.
    for (int y = 0; y < image->height(); y += 4) {
        for (int x = 0; x < image->width(); x += 4) {
            const engine::Rgba8 p = image->Pixel(x, y);
            // Keeps the top four bits of each channel, so that shades close together count as one
            // colour: red 255, green 128, blue 15 becomes 0xF80.
            const uint32_t c = (p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4);
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
    }
    EXPECT_GT(colours.size(), 40u);
    // The white title sits in the upper half.
    bool white = false;
    for (int x = 0; x < image->width(); ++x) {
        // Multiplying first matters in whole numbers: 480 * 29 / 100 is row 139, while 29 / 100 by
        // itself would be 0.
        const engine::Rgba8 p = image->Pixel(x, image->height() * 29 / 100);
        // One nearly white pixel anywhere on the row is enough.
        white = white || (p.r > 240 && p.g > 240 && p.b > 240);
    }
    EXPECT_TRUE(white);
    fs::remove_all(dir);
}

TEST(Executable, ScriptRulesPrintTheTablesForEveryLevel) {
    std::ostringstream script;
    // Levels 0 to 1279 are the whole range the command takes; 1280 is an error case in the next
    // test.
    for (int level = 0; level < 1280; ++level)
        script << "rules " << level << "\n";
    const RunResult r = RunTwofold({"--headless", "--script", "-"}, script.str());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line))
        ++count;
    EXPECT_EQ(count, 1280);
    // Searching the raw text pins the order of the keys as well as their values. Level 1279 is the
    // last one in the table.
    EXPECT_NE(r.out.find(R"({"level":1279,"merged":2000,"time":30,"newRow":3,"empty":1,)"
                         R"("rock":1,"electric":1,"magnet":0})"),
              std::string::npos);
    EXPECT_NE(r.out.find(R"({"level":316,"merged":50,"time":20,"newRow":4,"empty":1,"rock":0,)"),
              std::string::npos);
}

TEST(Executable, ScriptErrorsNameTheLineAndExitTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"rules 1\nfly away\n", "script line 2: unknown command 'fly'"},
        {"# comment\n\nrules 1280\n", "script line 3: 1280 is outside 0 to 1279"},
        {"rules\n", "script line 1: 'rules' takes 1 argument, got 0"},
        {"frames -2\n", "script line 1: -2 is outside"},
        {"wait soon\n", "script line 1: 'soon' is not a number"},
        {"start splash\nscreen 100 100\n", "script line 2: 'screen' must come before start"},
        {"start nowhere\n", "script line 1: start takes splash, menu or game"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunTwofold({"--headless", "--script", "-"}, c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Lines before the bad one have run.
    const RunResult r = RunTwofold({"--headless", "--script", "-"}, "rules 0\nnope\n");
    EXPECT_EQ(r.out.rfind(R"({"level":0,)", 0), 0u);
}

TEST(Executable, QuitEndsTheScriptAndAMissingScriptFails) {
    // The second line is an unknown command, which would end the run with 2; exit code 0 shows
    // that quit stopped the script before it.
    const RunResult quit = RunTwofold({"--headless", "--script", "-"}, "quit\nnope\n");
    EXPECT_EQ(quit.exitCode, 0);
    const RunResult missing = RunTwofold({"--headless", "--script", "/nonexistent/script.txt"});
    // A missing script file gives 1, whereas a script path that names a directory is refused as a
    // usage error with 2.
    EXPECT_EQ(missing.exitCode, 1);
}

}  // namespace
}  // namespace twofold::testing
