// Makes the atomic writes fail while it lives, as a full (ENOSPC), failing (EIO) or read-only
// (EROFS) disk would, until it is healed.
#pragma once

#include <cerrno>
#include <string>

#include "platform/Files.h"

namespace testing_support {

class FailingDisk {
public:
    explicit FailingDisk(int error = ENOSPC) : error_(error) {
        engine::Files::SetWriteHook([this](const std::string& path) {
            lastPath = path;
            ++writesTried;
            return error_;
        });
    }
    ~FailingDisk() { engine::Files::SetWriteHook({}); }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Later writes fail with this error instead; 0 lets them through.
    void Fail(int error) { error_ = error; }
    void Heal() { error_ = 0; }

    // The destination of the last write tried, and how many were tried.
    std::string lastPath;
    int writesTried = 0;

private:
    int error_;
};

}  // namespace testing_support
