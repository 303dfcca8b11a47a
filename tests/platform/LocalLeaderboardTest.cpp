// The device's leaderboards keep each board's ten best scores, each once, with its first date,
// across restarts; each unreadable file is kept aside, and one that cannot be opened is left
// alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "platform/Files.h"
#include "platform/NoFileAccessOverride.h"
#include "platform/TempDirectory.h"
#include "platform/games/LocalLeaderboard.h"

namespace engine::games {
namespace {

// Drives the score store through a path in a temporary directory and checks both its answers and
// the files it leaves there. A successful Report is expected to reach the file at once, so opening
// a second LocalLeaderboard on the same path is how these tests look at what was saved. The later
// tests put damaged, unopenable or partly malformed content at the path first, because the store
// reads the file before it takes new scores.
TEST(LocalLeaderboard, KeepsTheBestScoresOnceAcrossRestarts) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    {
        LocalLeaderboard board(path);
        // Thirteen reports hold twelve different scores, since 50 comes twice; with room for ten,
        // the two lowest, 10 and 5, must fall out.
        for (int score : {50, 10, 120, 50, 70, 5, 90, 30, 110, 60, 100, 80, 40})
            ASSERT_TRUE(board.Report("main", score, "day " + std::to_string(score)));
        ASSERT_TRUE(board.Report("other", 1, "today"));
        ASSERT_TRUE(board.Report("main", 50, "later"));
    }
    LocalLeaderboard reopened(path);
    const std::vector<LeaderboardEntry> top = reopened.Top("main");
    std::vector<int64_t> scores;
    for (const auto& e : top)
        scores.push_back(e.score);
    EXPECT_EQ(scores, (std::vector<int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
    // Index 7 is the score 50, which was reported as "day 50" and again as "later".
    EXPECT_EQ(top[7].date, "day 50") << "a score keeps the date it was first reported";
    EXPECT_EQ(reopened.Top("other"), (std::vector<LeaderboardEntry>{{1, "today"}}));
    EXPECT_TRUE(reopened.Top("missing").empty());
}

TEST(LocalLeaderboard, EachUnreadableFileIsKeptAsideUnderANameOfItsOwn) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    const std::vector<std::string> texts = {"not json", "[1,2]", "{\"leaderboards\": 3}"};
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        // Each round overwrites the good file that the round before saved, so the store meets
        // three bad files in turn at one path.
        ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view(texts[i])).ok);
        LocalLeaderboard board(path);
        EXPECT_TRUE(board.Top("main").empty());
        ASSERT_TRUE(board.Report("main", 5, "now"));
        EXPECT_EQ(LocalLeaderboard(path).Top("main").size(), 1u);
    }
    // No copy replaced an earlier one.
    EXPECT_EQ(Files::ReadTextFile(path + ".bad"), texts[0]);
    EXPECT_EQ(Files::ReadTextFile(path + ".bad.1"), texts[1]);
    EXPECT_EQ(Files::ReadTextFile(path + ".bad.2"), texts[2]);
}

TEST(LocalLeaderboard, AFileThatCannotBeOpenedIsNeitherMovedNorWrittenOver) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    {
        LocalLeaderboard board(path);
        ASSERT_TRUE(board.Report("main", 70, "then"));
    }
    const std::optional<std::string> saved = Files::ReadTextFile(path);
    ASSERT_TRUE(saved);
    // Mode 0 leaves the file in place but refuses to open it, which the store must tell apart from
    // a file with bad content.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    {
        // Declared before the board so that it is already in force when the board first tries to
        // read the file.
        testing_support::NoFileAccessOverride asAnOrdinaryUser;
        LocalLeaderboard board(path);
        EXPECT_FALSE(board.Report("main", 90, "now")) << "the score cannot be saved";
        EXPECT_EQ(board.Top("main"), (std::vector<LeaderboardEntry>{{90, "now"}}));
    }
    EXPECT_FALSE(Files::PathExists(path + ".bad"));
    // The mode is restored first, or the comparisons below could not read the file either.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(Files::ReadTextFile(path), saved);
    EXPECT_EQ(LocalLeaderboard(path).Top("main"), (std::vector<LeaderboardEntry>{{70, "then"}}));
}

TEST(LocalLeaderboard, EntriesOfTheWrongShapeAreSkipped) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    ASSERT_TRUE(
        Files::WriteFileAtomic(path, std::string_view(R"({"leaderboards":{"main":[{"score":"x"},7,)"
                                                      R"({"score":9,"date":"d"},{"score":4}]}})"))
            .ok);
    // The text score and the bare 7 are dropped, while the entry without a date stays, with an
    // empty one.
    EXPECT_EQ(LocalLeaderboard(path).Top("main"),
              (std::vector<LeaderboardEntry>{{9, "d"}, {4, ""}}));
}

}  // namespace
}  // namespace engine::games
