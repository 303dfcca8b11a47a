// Files in the app's private data directory, written through a temporary file and a rename.
#include "platform/Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "platform/Prefixed.h"

namespace engine {

namespace {

// Reads, replaces, renames and clears away files through POSIX calls, handing failures back as
// values with a text built from the system's error. The central path is WriteFileAtomic: it fills
// a temporary file beside the destination, syncs and closes it, renames it into place and then
// syncs the directory. If the process dies before the rename, the temporary file stays behind, and
// RemoveStaleTemporaries later finds it by its name. The mark, suffix length and letters below are
// therefore shared by the code that makes such names and the code that recognises them.
constexpr std::string_view kTemporaryMark = ".tmp-";
// IsTemporaryName demands exactly this length, so after a change here, leftovers with the former
// length are no longer recognised.
constexpr size_t kTemporarySuffixLength = 6;
constexpr std::string_view kSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Tries before giving up on a free temporary name; a clash is already rare.
constexpr int kTemporaryNameTries = 64;

std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The system's text for an error number, from a small letter: "no space left on device".
std::string ReasonFor(int errorNumber) {
    std::string text = std::strerror(errorNumber);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Reads errno, so it has to run right after the failed call, before any cleanup that could
// overwrite it. The number is copied first because building the long text may change errno as
// well.
Files::Result Failure(const std::string& what, const std::string& path) {
    const int errorNumber = errno;
    return {false, ErrnoText(what, path), ReasonFor(errorNumber)};
}

// Holds the one hook of the process; the returned reference lets SetWriteHook replace the same
// object that WriteFileAtomic calls.
Files::WriteHook& CurrentWriteHook() {
    static Files::WriteHook hook;
    return hook;
}

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kSuffixLetters.size() - 1);
    std::string suffix(kTemporarySuffixLength, ' ');
    for (char& c : suffix)
        c = kSuffixLetters[pick(generator)];
    return suffix;
}

// Creates a temporary file beside path under a name nobody holds: exclusively, so neither a
// file nor a link planted under that name is ever written.
int CreateTemporaryBeside(const std::string& path, std::string& temp) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        // The name extends path itself, which puts the temporary file in the same directory: a
        // rename cannot cross file systems.
        temp = path + std::string(kTemporaryMark) + RandomSuffix();
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name clash is worth another try. Any other error returns at once, with errno left
        // for the caller's Failure.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which means the working directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string Files::DefaultDataDirectory(const std::string& organisation,
                                        const std::string& application, std::string* error) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        if (error != nullptr) *error = std::string("no per-user data directory: ") + SDL_GetError();
        return {};
    }
    std::string out(path);
    // SDL allocated the string, so it is copied first and then released with SDL's own function.
    SDL_free(path);
    // Drops trailing slashes, so "/data/app/" becomes "/data/app", but keeps a lone "/" as the
    // root.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

Files::Result Files::CreateDirectories(const std::string& directory) {
    if (directory.empty()) return {false, "no directory given", "no directory given"};
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) return {false, "cannot create " + directory + ": " + ec.message(), ec.message()};
    if (!std::filesystem::is_directory(directory, ec))
        return {false, directory + " is not a directory", "not a directory"};
    return {true, {}, {}};
}

std::string Files::Join(const std::string& directory, std::string_view name) {
    if (directory.empty()) return {};
    // Leading slashes go, so "/save.json" in "/data" still gives "/data/save.json".
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    std::string out = directory;
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

bool Files::IsTemporaryName(std::string_view name) {
    // Looks for the last mark, so a name that contains it twice is judged by its end; a mark at
    // position 0 would leave no file name in front. "a.json.tmp-Ab3dE9" passes, while
    // "a.json.tmp-Ab3" is too short.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view suffix = name.substr(mark + kTemporaryMark.size());
    return suffix.size() == kTemporarySuffixLength &&
           suffix.find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

int Files::RemoveStaleTemporaries(const std::string& directory) {
    DIR* dir = directory.empty() ? nullptr : ::opendir(directory.c_str());
    if (dir == nullptr) return 0;
    // This descriptor belongs to dir and is closed with it. Entries carry bare names, so the calls
    // below resolve them against it and not against the working directory.
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

void Files::SetWriteHook(WriteHook hook) {
    CurrentWriteHook() = std::move(hook);
}

// The destination is untouched until the rename, so each failure before it only has to drop the
// temporary file. The order matters: without fsync ahead of the rename, a power loss could leave
// the new name on a file whose bytes never reached the disk.
Files::Result Files::WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) return {false, "no path to write", "no place to write to"};
    struct stat st {};
    // lstat looks at the link itself. When it fails, as it does on a first save with nothing there
    // yet, the write goes on.
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        const std::string name = std::filesystem::path(path).filename().string();
        return {false,
                "not writing " + path + ": it is a symbolic link, and saving would replace it",
                name + " is a link"};
    }
    // The hook is asked before the temporary file exists, but its error is applied only after the
    // bytes are written, so a simulated failure runs through the same cleanup as a real one.
    const int injected = CurrentWriteHook() ? CurrentWriteHook()(path) : 0;
    std::string temp;
    const int fd = CreateTemporaryBeside(path, temp);
    if (fd < 0) return Failure("cannot create a temporary file beside", path);
    bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (written && injected != 0) {
        errno = injected;
        written = false;
    }
    if (!written) {
        // Built before close and unlink, which may change errno.
        Result failed = Failure("cannot write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return failed;
    }
    // Some file systems report a write error only at close, so this is checked before the old file
    // is replaced. The descriptor is not closed again on failure.
    if (::close(fd) != 0) {
        Result failed = Failure("cannot close", temp);
        ::unlink(temp.c_str());
        return failed;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Result failed = Failure("cannot replace", path);
        ::unlink(temp.c_str());
        return failed;
    }
    SyncDirectoryOf(path);
    return {true, {}, {}};
}

Files::Result Files::WriteFileAtomic(const std::string& path, std::string_view text) {
    // Views the characters as bytes without copying them; no terminating zero is written.
    return WriteFileAtomic(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Files::ReadFile(const std::string& path, std::string* error,
                                                    size_t maxBytes) {
    auto fail = [&](const std::string& what) -> std::optional<std::vector<uint8_t>> {
        if (error != nullptr) *error = ErrnoText(what, path);
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open");
    std::vector<uint8_t> out;
    uint8_t buffer[8192];
    while (out.size() < maxBytes) {
        // The request shrinks near the limit: with maxBytes 10000, a full first read of 8192
        // leaves 1808 to ask for. An interrupted read is tried again, and 0 bytes mean the end of
        // the file.
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            auto failed = fail("cannot read");
            ::close(fd);
            return failed;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

std::optional<std::string> Files::ReadTextFile(const std::string& path, std::string* error) {
    auto bytes = ReadFile(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::FileExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file counts and a dangling one does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::PathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

Files::Result Files::RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Failure("cannot remove", path);
    return {true, {}, {}};
}

Files::Result Files::RenameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Failure("cannot rename " + from + " to", to);
    return {true, {}, {}};
}

Files::Result Files::MoveAside(const std::string& path, std::string* keptAs) {
    // Far more copies than broken files a device will ever see; it bounds the search.
    constexpr int kMostCopies = 1000;
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy =
            path + ".bad" + (n == 0 ? std::string() : Prefixed(".", std::to_string(n)));
        // Taken by anything, a dangling link included.
        struct stat st {};
        if (::lstat(copy.c_str(), &st) == 0) continue;
        // The no-replace flag covers the moment between the lstat above and the move: a name taken
        // meanwhile fails with EEXIST, and the loop goes on to the next number.
        int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
        // A file system without the no-replace rename: the name was found free just above.
        if (moved != 0 && errno == EINVAL) moved = std::rename(path.c_str(), copy.c_str());
        if (moved == 0) {
            if (keptAs != nullptr) *keptAs = copy;
            return {true, {}};
        }
        if (errno == EEXIST) continue;
        // Other errors end the search, since a missing source, for one, would fail under each
        // name.
        return {false, ErrnoText("cannot move " + path + " to", copy)};
    }
    return {false, "no free name to keep " + path + " under"};
}

}  // namespace engine
