// Files in the app's private data directory: atomic writes, reads, existence, removal, renames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Files {
public:
    struct Result {
        Result() = default;
        Result(bool succeeded, std::string what, std::string why = {})
            : ok(succeeded), error(std::move(what)), reason(std::move(why)) {}

        bool ok = false;
        std::string error;  // empty when ok
        // A short cause for the player ("no space left on device"); the same cause gives the
        // same text, so it also tells one kind of failure from another.
        std::string reason;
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
    // made afresh beside it (a unique name, created exclusively, never through a link), are
    // flushed to the disk, and the temporary file is renamed over the old one. A path that is
    // a symbolic link is refused: the link is neither written through nor replaced.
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

    // Whether a file name has the form of an atomic write's temporary file:
    // "<name>.tmp-" followed by six letters or digits.
    static bool IsTemporaryName(std::string_view name);
    // Removes what interrupted atomic writes left in the directory: entries named as
    // temporary files that are plain files or links (a link is removed itself, never what it
    // points at). Anything else is left alone. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& directory);

    // For tests: called with the destination before every atomic write; a nonzero error
    // number makes that write fail as a disk giving that error would (ENOSPC, EIO, EROFS).
    // An empty hook ends it.
    using WriteHook = std::function<int(const std::string& path)>;
    static void SetWriteHook(WriteHook hook);
};

}  // namespace engine
