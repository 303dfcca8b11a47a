// A replay's data directory.
#include "app/ReplayDataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/analytics/FileAnalyticsClient.h"

namespace twofold {

namespace fs = std::filesystem;

// Carries a data directory's files through a recording: ReadDataFiles collects them as a map of
// name to bytes, and ReplayDataDirectory writes such a map into a directory for the replay. The
// object owns that directory only when it made a temporary one, and then removes it when
// destroyed, so it must outlive the world that plays in it.
std::map<std::string, std::string> ReadDataFiles(const std::string& directory) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // A directory that cannot be opened sets ec and gives no entries, so the map comes back empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so a link to a file needs the test of its own to be left
        // out.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) ||
            name == engine::analytics::FileAnalyticsClient::kFileName ||
            engine::Files::IsTemporaryName(name)) {
            continue;
        }
        std::string error;
        if (const auto bytes = engine::Files::ReadFile(entry.path().string(), &error))
            files[name] = std::string(bytes->begin(), bytes->end());
        else
            engine::Log::Error("the replay leaves out " + name + ": " + error);
    }
    return files;
}

ReplayDataDirectory::ReplayDataDirectory(const std::optional<std::string>& given,
                                         const std::map<std::string, std::string>& files) {
    std::error_code ec;
    if (given) {
        if (fs::exists(*given, ec) && !fs::is_empty(*given, ec))
            throw std::runtime_error("a replay plays in a new or empty data directory, and '" +
                                     *given + "' is not empty");
        const engine::Files::Result made = engine::Files::CreateDirectories(*given);
        if (!made.ok) throw std::runtime_error("cannot make the data directory: " + made.error);
        path_ = *given;
    } else {
        // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated copy of
        // the pattern.
        std::string pattern = (fs::temp_directory_path(ec) / "twofold-replay-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary data directory for the replay");
        path_ = name.data();
        temporary_ = true;
    }
    for (const auto& [file, bytes] : files) {
        const engine::Files::Result written =
            engine::Files::WriteFileAtomic(engine::Files::Join(path_, file), bytes);
        if (!written.ok) {
            // The destructor does not run for an object whose constructor throws, so the temporary
            // directory is removed here. A given directory keeps the files written so far.
            if (temporary_) fs::remove_all(path_, ec);
            throw std::runtime_error("cannot write the replay's " + file + ": " + written.error);
        }
    }
}

ReplayDataDirectory::~ReplayDataDirectory() {
    if (!temporary_) return;
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace twofold
