// Files in the app's private data directory, written through a temporary file and a rename.
#include "platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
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
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

Files::Result Files::CreateDirectories(const std::string& directory) {
    if (directory.empty()) return {false, "no directory given"};
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) return {false, "cannot create " + directory + ": " + ec.message()};
    if (!std::filesystem::is_directory(directory, ec))
        return {false, directory + " is not a directory"};
    return {true, {}};
}

std::string Files::Join(const std::string& directory, std::string_view name) {
    if (directory.empty()) return {};
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    std::string out = directory;
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string Files::TemporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

Files::Result Files::WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) return {false, "no path to write"};
    const std::string temp = TemporaryPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, ErrnoText("cannot create", temp)};
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        Result failed{false, ErrnoText("cannot write", temp)};
        ::close(fd);
        ::unlink(temp.c_str());
        return failed;
    }
    if (::close(fd) != 0) {
        Result failed{false, ErrnoText("cannot close", temp)};
        ::unlink(temp.c_str());
        return failed;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Result failed{false, ErrnoText("cannot replace", path)};
        ::unlink(temp.c_str());
        return failed;
    }
    SyncDirectoryOf(path);
    return {true, {}};
}

Files::Result Files::WriteFileAtomic(const std::string& path, std::string_view text) {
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
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::PathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

Files::Result Files::RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return {false, ErrnoText("cannot remove", path)};
    return {true, {}};
}

Files::Result Files::RenameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return {false, ErrnoText("cannot rename " + from + " to", to)};
    return {true, {}};
}

Files::Result Files::MoveAside(const std::string& path, std::string* keptAs) {
    // Far more copies than broken files a device will ever see; it bounds the search.
    constexpr int kMostCopies = 1000;
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy = path + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
        // Taken by anything, a dangling link included.
        struct stat st {};
        if (::lstat(copy.c_str(), &st) == 0) continue;
        int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
        // A file system without the no-replace rename: the name was found free just above.
        if (moved != 0 && errno == EINVAL) moved = std::rename(path.c_str(), copy.c_str());
        if (moved == 0) {
            if (keptAs != nullptr) *keptAs = copy;
            return {true, {}};
        }
        if (errno == EEXIST) continue;
        return {false, ErrnoText("cannot move " + path + " to", copy)};
    }
    return {false, "no free name to keep " + path + " under"};
}

}  // namespace engine
