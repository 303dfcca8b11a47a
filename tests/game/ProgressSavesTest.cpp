// The game's saves of its progress: the player file written only when the record changes,
// what a failed save left written at the pause, and the notice in the game and the menu
// while saves fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/PanelPause.h"
#include "game/GameSceneFixture.h"
#include "persistence/SaveLoad.h"
#include "platform/Application.h"
#include "platform/ErrorLines.h"
#include "platform/FailingDisk.h"
#include "platform/FileWrites.h"
#include "platform/TempDirectory.h"
#include "platform/UIText.h"
#include "rules/LevelConstants.h"

namespace twofold::testing {
namespace {

using testing_support::ErrorLines;
using testing_support::FailingDisk;
using testing_support::FileWrites;
using testing_support::TempDirectory;
using Tokens = std::vector<std::string>;

const Tokens kRocks(8, "R");
// A shot 2 into slot 1 of this row runs a chain of six merges, up to 128 in slot 7.
const Tokens kChainRow{"R", ".", "2", "4", "8", "16", "32", "64"};
constexpr int kChainMerged = 12;

// The data directory stops taking files while it lives: it is moved away and a plain file
// stands in its place, which refuses writes even to root.
class DirectoryGone {
public:
    explicit DirectoryGone(std::string directory)
        : directory_(std::move(directory)), away_(directory_ + ".away") {
        std::filesystem::rename(directory_, away_);
        std::ofstream(directory_) << "x";
    }
    ~DirectoryGone() { Restore(); }
    void Restore() {
        if (restored_) return;
        std::filesystem::remove(directory_);
        std::filesystem::rename(away_, directory_);
        restored_ = true;
    }

private:
    std::string directory_;
    std::string away_;
    bool restored_ = false;
};

// The notice's text while it is shown; empty while it is hidden.
std::string NoticeShown(engine::World& world) {
    engine::GameObject* panel = world.Find("Save Notice Panel");
    if (panel == nullptr) return {};
    auto* text = panel->GetComponentInChildren<engine::UIText>();
    return text != nullptr ? text->text : "(no text)";
}

// How many of the lines begin with this text.
int Lines(const ErrorLines& errors, const std::string& start) {
    int n = 0;
    for (const std::string& line : errors.lines)
        n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

class ProgressSaves : public GameSceneFixture {
protected:
    // A game on a real data directory, from this record, for a player who has answered the
    // rating prompt.
    void StartWithFiles(const PlayerData& player) {
        ASSERT_TRUE(world().application().UseDataDirectory(dir.path()));
        world().preferences().SetInt("isFirstDataLoad", 1);
        world().preferences().SetInt("rateUsStatus", 0);
        SetPlayer(player);
        StartGame();
        SetField({kRocks, kRocks, kRocks, kRocks, kChainRow});
        SetLauncher("2");
        SetBasket("2");
        Frames(1);
    }
    void ShootTheChain() {
        ShootSlot(0, 1);
        ASSERT_TRUE(Settle());
        Frames(120);
        ASSERT_EQ(Field()[0][7], "128") << "the chain ran";
    }
    PlayerDataControl& holder() { return app.playerData(); }

    TempDirectory dir;
};

// The chain adds merged bubbles and points, but the level stays and the high score is far
// above: the record does not change, so its file is not written.
TEST_F(ProgressSaves, AChainThatChangesNothingInTheRecordWritesItNever) {
    ASSERT_GT(LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE[0], kChainMerged);
    StartWithFiles({0, 10'000'000, 1, 0, 0, 0, 0});
    FileWrites writes(dir.path());
    ASSERT_TRUE(writes.watching());
    ShootTheChain();
    EXPECT_GT(scores().levelScore, 0);
    EXPECT_EQ(writes.Of(SaveLoad::PLAYER_DATA_FILE), 0);
    EXPECT_EQ(StoredPlayer(), *holder().PlayerData());
}

// The chain's first merge completes the level: the new level is written once, and the file
// holds what the record holds.
TEST_F(ProgressSaves, ALevelReachedInAChainIsWrittenOnce) {
    StartWithFiles({0, 10'000'000, 1, 0, 0, 0, 0});
    ASSERT_GT(LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE[1], kChainMerged);
    scores().totalMergedBubble = LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE[0] - 2;
    FileWrites writes(dir.path());
    ShootTheChain();
    EXPECT_EQ(writes.Of(SaveLoad::PLAYER_DATA_FILE), 1);
    EXPECT_EQ(StoredPlayer().CURRENT_LEVEL, 1);
    EXPECT_EQ(StoredPlayer(), *holder().PlayerData());
}

// Saves fail during a game: one line, the notice on screen with the reason; once the
// directory is back, the pause writes what was left unsaved, says so, and the notice goes.
TEST_F(ProgressSaves, WhileSavesFailTheNoticeShowsAndThePauseWritesWhatWasLeft) {
    StartWithFiles({0, 0, 0, 0, 0, 0, 0});
    ASSERT_NE(world().Find("Save Notice"), nullptr);
    EXPECT_EQ(NoticeShown(world()), "");
    const ErrorLines errors;
    DirectoryGone gone(dir.path());
    ShootTheChain();
    holder().PlayerData()->FIREBALL_COUNT = 3;
    holder().Save();
    Frames(1);
    EXPECT_EQ(NoticeShown(world()), "Progress can't be saved: not a directory");
    // (The leaderboard's own read of the file may say it finds none.)
    EXPECT_EQ(Lines(errors, "Save Error: "), 1) << "one line, not one per save";

    gone.Restore();
    Frames(1);
    EXPECT_NE(NoticeShown(world()), "") << "nothing has been saved yet";
    world().FindObjectOfType<PanelPause>(true)->ShowHidePauseMenu(true);
    Frames(1);
    EXPECT_EQ(NoticeShown(world()), "");
    EXPECT_EQ(StoredPlayer(), *holder().PlayerData());
    EXPECT_EQ(StoredPlayer().FIREBALL_COUNT, 3);
    EXPECT_GT(StoredPlayer().HIGH_SCORE, 0);
    EXPECT_EQ(Lines(errors, "Saving works again"), 1);
}

// A restart on a full disk builds a new game scene: the progress left unsaved is not dropped
// for the older file, and is written once the disk has room again.
TEST_F(ProgressSaves, ARestartOnAFullDiskKeepsTheUnsavedProgress) {
    StartWithFiles({2, 500, 0, 0, 0, 0, 0});
    const ErrorLines errors;
    FailingDisk disk(ENOSPC);
    holder().PlayerData()->HIGH_SCORE = 9000;
    holder().Save();
    gameControl().GameRestart();
    Frames(2);
    EXPECT_EQ(scores().highScore, 9000);
    EXPECT_EQ(StoredPlayer().HIGH_SCORE, 500);
    disk.Heal();
    world().FindObjectOfType<PanelPause>(true)->ShowHidePauseMenu(true);
    EXPECT_EQ(StoredPlayer(), (PlayerData{2, 9000, 0, 0, 0, 0, 0}));
}

TEST(SaveNotice, TheMenuShowsItWhileThePreferencesCannotBeSaved) {
    TempDirectory dir;
    HeadlessApp app;
    ASSERT_TRUE(app.world().application().UseDataDirectory(dir.path()));
    app.Start("menu");
    EXPECT_EQ(NoticeShown(app.world()), "");
    const ErrorLines errors;
    {
        DirectoryGone gone(dir.path());
        app.store().SetInt("isSoundOn", 0);
        app.RunFrames(1);
        EXPECT_EQ(NoticeShown(app.world()), "Progress can't be saved: not a directory");
    }
    app.store().SetInt("rateUsStatus", 0);
    app.RunFrames(1);
    EXPECT_EQ(NoticeShown(app.world()), "");
    EXPECT_EQ(Lines(errors, "could not save preferences: "), 1);
    EXPECT_EQ(Lines(errors, "Saving works again"), 1);
}

}  // namespace
}  // namespace twofold::testing
