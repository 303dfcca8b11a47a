// The device's leaderboards keep each board's ten best scores, each once, with its first date,
// across restarts; an unreadable file is kept aside.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "platform/games/LocalLeaderboard.h"

namespace engine::games {
namespace {

TEST(LocalLeaderboard, KeepsTheBestScoresOnceAcrossRestarts) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    {
        LocalLeaderboard board(path);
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
    EXPECT_EQ(top[7].date, "day 50") << "a score keeps the date it was first reported";
    EXPECT_EQ(reopened.Top("other"), (std::vector<LeaderboardEntry>{{1, "today"}}));
    EXPECT_TRUE(reopened.Top("missing").empty());
}

TEST(LocalLeaderboard, AnUnreadableFileIsKeptAside) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    for (const char* text : {"not json", "[1,2]", "{\"leaderboards\": 3}"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view(text)).ok);
        LocalLeaderboard board(path);
        EXPECT_TRUE(board.Top("main").empty());
        EXPECT_EQ(Files::ReadTextFile(path + ".bad"), std::string(text));
        ASSERT_TRUE(board.Report("main", 5, "now"));
        EXPECT_EQ(LocalLeaderboard(path).Top("main").size(), 1u);
        Files::RemoveFile(path);
    }
}

TEST(LocalLeaderboard, EntriesOfTheWrongShapeAreSkipped) {
    testing_support::TempDirectory dir;
    const std::string path = dir.File(LocalLeaderboard::kFileName);
    ASSERT_TRUE(
        Files::WriteFileAtomic(path, std::string_view(R"({"leaderboards":{"main":[{"score":"x"},7,)"
                                                      R"({"score":9,"date":"d"},{"score":4}]}})"))
            .ok);
    EXPECT_EQ(LocalLeaderboard(path).Top("main"),
              (std::vector<LeaderboardEntry>{{9, "d"}, {4, ""}}));
}

}  // namespace
}  // namespace engine::games
