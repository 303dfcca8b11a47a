// Collects the error lines the log writes while it lives, for tests of failure handling.
#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

struct ErrorLines {
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    ErrorLines() {
        previous = engine::Log::SetSink([this](engine::Log::Level level, const std::string& line) {
            if (level == engine::Log::Level::Error) lines.push_back(line);
        });
    }
    ~ErrorLines() { engine::Log::SetSink(previous); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
};

}  // namespace testing_support
