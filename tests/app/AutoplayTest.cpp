// The game playing itself from the command line and from a script: the figures line, the same
// play for the same seed, a data directory of its own, and the script going on after it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

namespace fs = std::filesystem;

// Runs the game binary and judges the bot's play by what the run leaves behind: exit codes,
// printed text and files. FiguresOf turns a headless autoplay run into its figures object, and the
// first test compares such objects between runs and seeds. Its checks do not stop the test, and
// text that is not JSON comes back as a discarded value instead of an exception, so a caller has
// to make sure it holds an object before reading fields. The other tests look at the directories a
// run touches, and at autoplay as a script command whose effect is read from dumps.
nlohmann::json FiguresOf(const RunResult& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(Autoplay, TheSameSeedPlaysTheSameShotsAndPrintsOneFiguresLine) {
    const std::vector<std::string> args = {"--headless", "--autoplay", "12", "--seed", "7"};
    nlohmann::json first = FiguresOf(RunTwofold(args));
    nlohmann::json second = FiguresOf(RunTwofold(args));
    ASSERT_TRUE(first.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items())
        keys.push_back(key);
    // The JSON library keeps object keys sorted by default, so this list is alphabetical whatever
    // order the line printed them in.
    EXPECT_EQ(keys, (std::vector<std::string>{"bestScore", "gameSeconds", "games", "highestLevel",
                                              "largest", "merges", "shots", "shotsPerSecond",
                                              "wallSeconds"}));
    EXPECT_EQ(first["shots"], 12);
    EXPECT_GE(first["games"].get<int>(), 1);
    EXPECT_GT(first["gameSeconds"].get<double>(), 0.0);
    EXPECT_GT(first["largest"].get<int>(), 0);
    // These two depend on how fast the machine ran, so they go before the objects are compared
    // whole; the rest, gameSeconds included, has to match exactly.
    for (nlohmann::json* figures : {&first, &second}) {
        figures->erase("wallSeconds");
        figures->erase("shotsPerSecond");
    }
    EXPECT_EQ(first, second);
    const nlohmann::json other =
        FiguresOf(RunTwofold({"--headless", "--autoplay", "12", "--seed", "8"}));
    // Without this, a game that ignored --seed would still pass the comparison above.
    EXPECT_NE(other["gameSeconds"], first["gameSeconds"]);
}

// Without --data-dir the bot plays in a temporary directory of its own, removed at the end; the
// player's per-user directory is never made or written.
TEST(Autoplay, LeavesThePlayersDataAloneUnlessADirectoryIsGiven) {
    const testing_support::TempDirectory dir;
    // Made beforehand, because is_empty below throws for a path that does not exist.
    for (const char* sub : {"home", "xdg", "tmp"})
        fs::create_directories(dir.File(sub));
    // The variables hold for this one command and leave the test's own environment alone. Output
    // goes to files beside the three directories, not inside them, so it cannot make one of them
    // look used.
    const std::string command = "HOME='" + dir.File("home") + "' XDG_DATA_HOME='" +
                                dir.File("xdg") + "' TMPDIR='" + dir.File("tmp") +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" TWOFOLD_BINARY
                                "' --headless --autoplay 3 --seed 1 > '" +
                                dir.File("out") + "' 2> '" + dir.File("err") + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code; WEXITSTATUS means something only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir.File("err"));
    for (const char* sub : {"home", "xdg", "tmp"})
        EXPECT_TRUE(fs::is_empty(dir.File(sub))) << sub;

    const RunResult given = RunTwofold(
        {"--headless", "--autoplay", "3", "--seed", "1", "--data-dir", dir.File("given")});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_TRUE(fs::exists(dir.File("given/pl.dat")));
}

TEST(AutoplayCommand, PlaysTheShotsThenTheScriptGoesOn) {
    const RunResult run = RunTwofold({"--headless", "--script", "-", "--seed", "5"},
                                     "start game\nautoplay 4\ndump\nautoplay 0\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> dumps = DumpLines(run.out);
    // One dump for each dump command; stopping here keeps the indexing below in range.
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& after = dumps[0];
    const auto& sounds = after["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "BUBBLE_SHOOT"), 4) << sounds;
    // The last turn has played out: the launcher takes input again.
    EXPECT_EQ(after["shooter"]["ready"], true);
    // Zero shots are accepted and take no frames, so both dumps carry the same frame number.
    EXPECT_EQ(dumps[1]["frame"], after["frame"]);
}

TEST(AutoplayCommand, NeedsTheGameScene) {
    const RunResult run =
        RunTwofold({"--headless", "--script", "-"}, "start menu\nautoplay 2\ndump\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2: the game scene is not loaded"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace twofold::testing
