// The debug and error log. Lines go to standard error; tests may capture them.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Log {
public:
    enum class Level { Debug, Error };
    static void Debug(const std::string& line) { Write(Level::Debug, line); }
    static void Error(const std::string& line) { Write(Level::Error, line); }
    // Replaces where lines go; an empty sink restores standard error. Returns the previous one.
    using Sink = std::function<void(Level, const std::string&)>;
    static Sink SetSink(Sink sink);
    // Debug lines are dropped unless verbose; errors always pass.
    static void SetVerbose(bool verbose);

private:
    static void Write(Level level, const std::string& line);
};

}  // namespace engine
