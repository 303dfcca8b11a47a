// Replays end to end: a game recorded as the window records it replays headless to the
// recording's own last dump, the same every time, from the recorded data files, without
// touching the player's data; a recording cut short replays to its last step; and a file of
// another version is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ReplayRecorder.h"
#include "app/RunBinary.h"
#include "app/StandInWorld.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/TempDirectory.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "rules/SceneIndex.h"
#include "scenes/MenuNames.h"
#include "scenes/Scenes.h"

namespace twofold::testing {
namespace {

namespace fs = std::filesystem;
using engine::InputEvent;
using Json = nlohmann::json;

// A world set up as the window sets up its own, recording through the recorder the window
// uses, with the input a player's finger and keys would feed it.
class RecordedGame {
public:
    RecordedGame(const std::string& dataDir, const std::string& path) {
        world_.random().Seed(kSeed);
        RegisterScenes(world_);
        world_.application().UseDataDirectory(dataDir);
        engine::Screen::Set(540, 960);
        recorder_.emplace(path, world_, kSeed);
        world_.LoadSceneNow(SceneIndex::SPLASH);
    }

    // Steps as the window does: what was delivered goes to the next step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            recorder_->BeforeStep();
            world_.Step(engine::FixedStep::kStep);
            world_.input().BeginFrame();
        }
    }
    void Deliver(const InputEvent& event) { recorder_->Deliver(event); }
    void Key() {
        Deliver({.kind = InputEvent::Kind::KeyDown, .key = engine::Key::Other});
        Deliver({.kind = InputEvent::Kind::KeyUp, .key = engine::Key::Other});
        Steps(1);
    }
    // A finger put down, moved and lifted over three steps, at world points.
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        Deliver({.kind = InputEvent::Kind::TouchDown, .fingerId = 0, .position = Screen(from)});
        Steps(1);
        Deliver({.kind = InputEvent::Kind::TouchMove, .fingerId = 0, .position = Screen(to)});
        Steps(1);
        Deliver({.kind = InputEvent::Kind::TouchUp, .fingerId = 0, .position = Screen(to)});
        Steps(1);
    }
    // The middle of the named button, in world units.
    engine::Vec2 ButtonMiddle(const char* name) {
        for (engine::UIButton* button : world_.FindObjectsOfType<engine::UIButton>()) {
            if (button->gameObject().name() == name && button->rect() != nullptr)
                return (button->rect()->WorldMin() + button->rect()->WorldMax()) * 0.5f;
        }
        ADD_FAILURE() << "no button " << name;
        return {};
    }
    int scene() const { return world_.activeSceneIndex(); }
    void Finish() { recorder_->Finish(); }

private:
    static constexpr unsigned long long kSeed = 77;

    engine::Vec2 Screen(engine::Vec2 point) {
        return engine::Camera::Main(world_)->WorldToScreenPoint(engine::Vec3{point, 0.0f}).xy();
    }

    StandInWorld world_;
    std::optional<ReplayRecorder> recorder_;
};

// The file's last line: the dump the recording ended with.
std::string FinalDump(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        last = line;
    return Json::parse(last).at("dump").get<std::string>();
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A player with a best score who has seen the help screen.
        const RunResult setUp = RunTwofold({"--headless", "--script", "-", "--data-dir", data},
                                           "pref isHelpScreenShowed 1\nplayer CURRENT_LEVEL=3 "
                                           "HIGH_SCORE=1234\nstart menu\nquit\n");
        ASSERT_EQ(setUp.exitCode, 0) << setUp.err;
        RecordedGame game(data, replay);
        game.Steps(30);
        game.Key();  // the splash moves on to the menu
        for (int i = 0; i < 300 && game.scene() != SceneIndex::MENU; ++i)
            game.Steps(1);
        game.Steps(90);
        const engine::Vec2 play = game.ButtonMiddle(menu_names::kPlay);
        game.Swipe(play, play);
        for (int i = 0; i < 300 && game.scene() == SceneIndex::MENU; ++i)
            game.Steps(1);
        game.Steps(120);
        game.Swipe({0.0f, -2.0f}, {-1.0f, -1.0f});
        game.Steps(200);
        game.Swipe({0.0f, -2.0f}, {1.0f, -1.0f});
        game.Steps(300);
        game.Finish();
        playerFile = ReadAll(data + "/pl.dat");
    }

    const testing_support::TempDirectory dir;
    const std::string data = dir.File("player");
    const std::string replay = dir.File("game.replay");
    std::string playerFile;
};

TEST_F(ReplayTest, ReplaysHeadlessToTheRecordedDumpEveryTime) {
    const std::string recorded = FinalDump(replay);
    const Json dump = Json::parse(recorded);
    // The recorded input took the game from the splash through the menu to two shots, with
    // the best score the player's files held.
    EXPECT_EQ(dump["scene"], 2);
    EXPECT_EQ(dump["player"]["HIGH_SCORE"], 1234);
    EXPECT_EQ(std::count(dump["sounds"].begin(), dump["sounds"].end(), "BUBBLE_SHOOT"), 2)
        << recorded;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RunResult r = RunTwofold({"--headless", "--replay", replay});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, recorded + "\n");
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(ReadAll(data + "/pl.dat"), playerFile) << "the player's own file is left alone";
}

// Without --data-dir the replay plays in a temporary directory and removes it; with one, the
// recorded files are there afterwards.
TEST_F(ReplayTest, PlaysInAFreshDirectoryHoldingTheRecordedFiles) {
    const std::string tmp = dir.File("tmp");
    fs::create_directories(tmp);
    const std::string command = "TMPDIR='" + tmp + "' '" TWOFOLD_BINARY "' --headless --replay '" +
                                replay + "' > '" + dir.File("out") + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir.File("out"));
    EXPECT_EQ(ReadAll(dir.File("out")), FinalDump(replay) + "\n");
    EXPECT_TRUE(fs::is_empty(tmp)) << "the temporary data directory is removed";

    const std::string kept = dir.File("kept");
    const RunResult r = RunTwofold({"--headless", "--replay", replay, "--data-dir", kept});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(kept + "/prefs.json"));
    EXPECT_TRUE(fs::exists(kept + "/pl.dat"));
}

// A game killed midway leaves its lines up to the last written step: it replays to there.
TEST_F(ReplayTest, ARecordingWithoutItsEndReplaysToItsLastStep) {
    std::string text = ReadAll(replay);
    text.erase(text.rfind('\n', text.size() - 2) + 1);
    const uint64_t lastStep =
        Json::parse(text.substr(text.rfind('\n', text.size() - 2) + 1)).at("step").get<uint64_t>();
    const std::string cut = dir.File("cut.replay");
    std::ofstream(cut, std::ios::binary) << text;
    const RunResult r = RunTwofold({"--headless", "--replay", cut});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out).at("frame").get<uint64_t>(), lastStep);
}

TEST_F(ReplayTest, RefusesAnotherVersionWithOneLine) {
    std::string text = ReadAll(replay);
    const std::string version = "\"version\":\"";
    text.insert(text.find(version) + version.size(), "9.");
    const std::string other = dir.File("other.replay");
    std::ofstream(other, std::ios::binary) << text;
    const RunResult r = RunTwofold({"--headless", "--replay", other});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("twofold: the replay '" + other + "' was recorded by version 9."),
              std::string::npos)
        << r.err;
}

// The window itself, on SDL's dummy video driver, recorded for two seconds and closed as a
// desktop's logout closes it: its fixed steps replay headless to the dump it ended with.
TEST(WindowReplay, TheWindowsRecordingReplaysToItsLastDump) {
    const testing_support::TempDirectory dir;
    const std::string replay = dir.File("window.replay");
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 2 "
        "'" TWOFOLD_BINARY "' --no-sound --data-dir '" +
        dir.File("data") + "' --record '" + replay + "' > /dev/null 2> '" + dir.File("err") + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir.File("err"));
    const std::string recorded = FinalDump(replay);
    EXPECT_GT(Json::parse(recorded).at("frame").get<int>(), 0);
    const RunResult r = RunTwofold({"--headless", "--replay", replay});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, recorded + "\n");
}

}  // namespace
}  // namespace twofold::testing
