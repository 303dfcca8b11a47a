// The headless script mode: reads commands line by line and runs them against the app.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptError.h"

namespace twofold {

class HeadlessApp;

class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    enum class When { BeforeStart, AfterStart, Any };
    struct Command {
        When when;
        std::function<void(const Args&)> run;
    };

    ScriptRunner(HeadlessApp& app, std::ostream& out, std::ostream& err);

    // Runs the whole script; returns the exit code (0, 2, 3, or 1 for other failures).
    int Run(std::istream& script);

    void Add(const std::string& name, When when, std::function<void(const Args&)> run);
    // Prints one query result: one line holding one JSON object.
    void Print(const std::string& jsonLine);
    // For commands that span lines: the next line with words (blank and comment lines are
    // skipped); nullopt at the end of the script.
    std::optional<Args> ReadLine();
    HeadlessApp& app() { return app_; }

private:
    void RunLine(const Args& words);

    HeadlessApp& app_;
    std::istream* script_ = nullptr;
    int lineNumber_ = 0;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

// Splits a script line into words; a '#' starts a comment that runs to the end of the line.
std::vector<std::string> SplitScriptLine(const std::string& line);

// Argument readers: each throws ScriptError with a clear reason.
int ArgInt(const ScriptRunner::Args& args, size_t i, int min, int max);
double ArgNumber(const ScriptRunner::Args& args, size_t i, double min, double max);
// Every command checks its word count with ExpectArgs first, so extra or missing words are
// refused before anything runs.
void ExpectArgs(const ScriptRunner::Args& args, size_t count);
// An argument that is text for the outside world (a key, a name): it must be valid UTF-8.
const std::string& ArgText(const ScriptRunner::Args& args, size_t i);
// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace twofold
