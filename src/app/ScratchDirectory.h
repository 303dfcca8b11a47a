// A fresh directory under the system's temporary directory, removed with everything in it
// when the object ends: a data directory for runs that must leave the player's alone.
#pragma once

#include <string>

namespace twofold {

class ScratchDirectory {
public:
    // Throws std::runtime_error when no directory can be made.
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace twofold
