// Runs the twofold executable with arguments and standard input, collecting its output.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corpus/ScriptRecorder.h"

namespace twofold::testing {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Arguments are quoted for the shell; standard input comes from the given text. A headless run
// that names no data directory gets a fresh one, so no run reads what another stored.
inline RunResult RunTwofold(std::vector<std::string> args, const std::string& input = "") {
    namespace fs = std::filesystem;
    RecordScript(args, input);
    const fs::path dir = fs::temp_directory_path() / ("twofold-run-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(std::rand()));
    fs::create_directories(dir);
    { std::ofstream(dir / "in") << input; }
    const auto named = [&args](const char* flag) {
        for (const std::string& a : args)
            if (a == flag) return true;
        return false;
    };
    if (named("--headless") && !named("--data-dir")) {
        args.push_back("--data-dir");
        args.push_back((dir / "data").string());
    }
    std::string command = "'" TWOFOLD_BINARY "'";
    for (const std::string& a : args) {
        std::string quoted;
        for (char c : a)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " '" + quoted + "'";
    }
    command += " < '" + (dir / "in").string() + "' > '" + (dir / "out").string() + "' 2> '" +
               (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(dir / "out");
    r.err = ReadAll(dir / "err");
    fs::remove_all(dir);
    return r;
}

}  // namespace twofold::testing
