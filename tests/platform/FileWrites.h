// Counts the files put in place in one directory while it lives (each atomic save renames
// its temporary file onto the saved name), seen through the kernel's file events.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <map>
#include <string>

namespace testing_support {

class FileWrites {
public:
    explicit FileWrites(const std::string& directory)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, directory.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWrites() {
        if (fd_ >= 0) close(fd_);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool watching() const { return fd_ >= 0; }
    // How many times a file of this name was put in place (renamed onto it, or written and
    // closed under it) since the watch began.
    int Of(const std::string& name) {
        Drain();
        return counts_[name];
    }

private:
    void Drain() {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) ++counts_[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int fd_;
    std::map<std::string, int> counts_;
};

}  // namespace testing_support
