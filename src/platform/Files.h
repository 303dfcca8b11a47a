// Files in the app's private data directory: atomic writes, reads, existence, removal, renames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    struct Result {
        bool ok = false;
        std::string error;  // empty when ok
    };

    // The platform's per-user data directory for this app (created by the platform), or empty
    // with error set when the platform has none.
    static std::string DefaultDataDirectory(const std::string& organisation,
                                            const std::string& application, std::string* error);
    // Creates the directory and its parents when missing.
    static Result CreateDirectories(const std::string& directory);

    // A fixed file name inside a directory. Empty when there is no directory, so that nothing
    // is ever written relative to the working directory or the file system's root.
    static std::string Join(const std::string& directory, std::string_view name);

    // Writes the whole file or leaves the old one as it was: the bytes go to a temporary file
    // in the same directory, are flushed to the disk, and the temporary file is renamed over
    // the old one.
    static Result WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
    static Result WriteFileAtomic(const std::string& path, std::string_view text);

    // The file's bytes, or at most its first maxBytes; none with the reason in error when it
    // cannot be opened or read.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& path,
                                                        std::string* error = nullptr,
                                                        size_t maxBytes = SIZE_MAX);
    static std::optional<std::string> ReadTextFile(const std::string& path,
                                                   std::string* error = nullptr);

    // True for a regular file.
    static bool FileExists(const std::string& path);
    // True when anything is there: a file, a directory or another kind of entry.
    static bool PathExists(const std::string& path);
    static Result RemoveFile(const std::string& path);
    // Replaces the destination when it exists.
    static Result RenameFile(const std::string& from, const std::string& to);
    // Moves a file out of the way under the first of path + ".bad", ".bad.1", ".bad.2" ...
    // that nothing holds, never replacing anything there; keptAs receives the name used.
    static Result MoveAside(const std::string& path, std::string* keptAs);

    // The name of the temporary file that an atomic write of path goes through.
    static std::string TemporaryPathFor(const std::string& path);
};

}  // namespace engine
