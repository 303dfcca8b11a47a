// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_support {

class TempDirectory {
public:
    TempDirectory() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "twofold-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDirectory() {
        std::error_code ec;
        // The error_code form does not throw on a failed removal; an exception leaving a
        // destructor would end the whole test run.
        std::filesystem::remove_all(path_, ec);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace testing_support
