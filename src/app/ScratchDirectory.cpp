// A temporary directory made with a unique name and removed at the end.
#include "app/ScratchDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace twofold {

// Makes the directory in the constructor and removes it in the destructor, so its life is exactly
// the object's.
ScratchDirectory::ScratchDirectory(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    const std::string pattern = (ec ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX");
    // mkdtemp writes the unique name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory from '" + pattern + "'");
    }
    path_ = name.data();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace twofold
