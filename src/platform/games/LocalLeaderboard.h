// Leaderboards kept on the device: the best scores of each board with the date each was
// first reported, in "leaderboard.json" in the private data directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::games {

struct LeaderboardEntry {
    int64_t score = 0;
    std::string date;  // the platform's text form of the local date and time
    bool operator==(const LeaderboardEntry&) const = default;
};

class LocalLeaderboard {
public:
    static constexpr const char* kFileName = "leaderboard.json";
    static constexpr size_t kKeep = 10;

    // path empty: kept in memory only.
    explicit LocalLeaderboard(std::string path);

    // Adds a score not yet on the board, keeping the best kKeep; false when it could not be
    // saved.
    bool Report(const std::string& leaderboardId, int64_t score, const std::string& date);
    // Best first.
    std::vector<LeaderboardEntry> Top(const std::string& leaderboardId) const;

private:
    struct Board {
        std::string id;
        std::vector<LeaderboardEntry> entries;
    };
    void Load();
    bool Save() const;

    std::string path_;
    std::vector<Board> boards_;
    // False when the file there could be neither read nor moved aside: saving would lose it.
    bool writable_ = true;
};

}  // namespace engine::games
