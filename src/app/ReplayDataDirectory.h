// The data directory of a replay: the recorded starting files written into a fresh temporary
// directory (removed afterwards) or into an empty one the player names, never over the
// player's own data.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace twofold {

// The files the game reads from a data directory, by name: every regular file at its top, but
// the analytics log, which the game only appends to.
std::map<std::string, std::string> ReadDataFiles(const std::string& directory);

class ReplayDataDirectory {
public:
    // Writes the files into the given directory, which must be missing or empty, or into a new
    // temporary one. Throws std::runtime_error (one line) when that cannot be done.
    ReplayDataDirectory(const std::optional<std::string>& given,
                        const std::map<std::string, std::string>& files);
    // A temporary directory is removed with everything the replay wrote in it.
    ~ReplayDataDirectory();
    ReplayDataDirectory(const ReplayDataDirectory&) = delete;
    ReplayDataDirectory& operator=(const ReplayDataDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool temporary_ = false;
};

}  // namespace twofold
