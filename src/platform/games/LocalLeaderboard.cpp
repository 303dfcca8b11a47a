// Leaderboards on the device.
#include "platform/games/LocalLeaderboard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine::games {

// Reads the stored boards once, here; from then on Report and Top work on the copy in memory, and
// Save writes all boards back from it.
LocalLeaderboard::LocalLeaderboard(std::string path) : path_(std::move(path)) {
    Load();
}

void LocalLeaderboard::Load() {
    // No path, or no file yet, leaves no boards and writable_ true, so with a path the first Save
    // creates the file.
    if (path_.empty() || !Files::FileExists(path_)) return;
    std::string error;
    const auto text = Files::ReadTextFile(path_, &error);
    if (!text) {
        // A file that cannot be opened is not a broken one: it stays as it is, and the scores
        // of this run are kept in memory rather than written over it.
        Log::Error("leaderboard: " + error + "; it is left as it is and not written over");
        writable_ = false;
        return;
    }
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw. The
    // checks below rely on their order: the key may be looked up in a const value once it is known
    // to be an object that contains it.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("leaderboards") ||
        !j["leaderboards"].is_object()) {
        // Kept aside under a name of its own rather than overwritten, so nothing is lost.
        std::string keptAs;
        const Files::Result moved = Files::MoveAside(path_, &keptAs);
        if (moved.ok) {
            Log::Error("leaderboard: unreadable " + path_ + ", kept as " + keptAs);
        } else {
            Log::Error("leaderboard: unreadable " + path_ + " and " + moved.error +
                       "; it is not written over");
            writable_ = false;
        }
        return;
    }
    for (const auto& [id, list] : j["leaderboards"].items()) {
        Board board{id, {}};
        // Damage is dropped piece by piece: a list that is no array loses its board, an entry
        // without an integer score loses just itself, and a missing date becomes empty text.
        if (!list.is_array()) continue;
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer()) continue;
            board.entries.push_back(
                {e["score"].get<int64_t>(),
                 e.contains("date") && e["date"].is_string() ? e["date"].get<std::string>() : ""});
        }
        boards_.push_back(std::move(board));
    }
}

bool LocalLeaderboard::Save() const {
    // Boards kept in memory only count as saved, so Report returns true for them; a file that must
    // not be written over gives false.
    if (path_.empty()) return true;
    if (!writable_) return false;
    nlohmann::ordered_json j;
    j["leaderboards"] = nlohmann::ordered_json::object();
    for (const Board& b : boards_) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const LeaderboardEntry& e : b.entries)
            list.push_back({{"score", e.score}, {"date", e.date}});
        j["leaderboards"][b.id] = list;
    }
    const Files::Result r = Files::WriteFileAtomic(path_, j.dump(2) + "\n");
    if (!r.ok) Log::Error("leaderboard: " + r.error);
    return r.ok;
}

bool LocalLeaderboard::Report(const std::string& leaderboardId, int64_t score,
                              const std::string& date) {
    auto it = std::find_if(boards_.begin(), boards_.end(),
                           [&](const Board& b) { return b.id == leaderboardId; });
    if (it == boards_.end()) {
        boards_.push_back({leaderboardId, {}});
        it = std::prev(boards_.end());
    }
    auto& entries = it->entries;
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&](const LeaderboardEntry& e) { return e.score == score; });
    // A score already there keeps its first date, and nothing is written.
    if (known) return true;
    entries.push_back({score, date});
    // Sorting comes before cutting, so the lowest score falls off. With ten entries from 100 down
    // to 10, a reported 5 lands eleventh and is cut again, while a 55 stays and pushes out the 10.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    if (entries.size() > kKeep) entries.resize(kKeep);
    return Save();
}

// Gives a copy that later reports do not change; an unknown board gives an empty list and is not
// created.
std::vector<LeaderboardEntry> LocalLeaderboard::Top(const std::string& leaderboardId) const {
    for (const Board& b : boards_) {
        if (b.id == leaderboardId) return b.entries;
    }
    return {};
}

}  // namespace engine::games
