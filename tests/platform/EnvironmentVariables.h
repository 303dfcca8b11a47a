// Sets environment variables for one test (SDL's drivers and devices) and puts the old ones back.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Set remembers a variable's old value, or that it had none, before changing it. The destructor
// undoes the changes newest first, so a variable set twice ends with the value it had before the
// first.
class EnvironmentVariables {
public:
    EnvironmentVariables() = default;
    EnvironmentVariables(const EnvironmentVariables&) = delete;
    EnvironmentVariables& operator=(const EnvironmentVariables&) = delete;

    void Set(const char* name, const std::string& value) {
        const char* old = getenv(name);
        saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariables() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first, it->second->c_str(), 1);
            else
                unsetenv(it->first);
        }
    }

private:
    // Names are kept as pointers, not copies, so they must outlive this object, as string literals
    // do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace testing_support
