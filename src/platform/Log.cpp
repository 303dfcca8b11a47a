// The debug and error log.
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
// The sink is a static inside the function, built on first use, so static constructors elsewhere
// may already log or set one.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Verbose() {
    static bool verbose = false;
    return verbose;
}
}  // namespace

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetVerbose(bool verbose) {
    Verbose() = verbose;
}

void Log::Write(Level level, const std::string& line) {
    // A set sink takes every line, debug ones too; the verbose switch filters only standard error.
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level == Level::Debug && !Verbose())
        return;
    std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", line.c_str());
}

}  // namespace engine
