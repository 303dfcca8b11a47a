// Collects the scripts the tests run. When TWOFOLD_RECORD_SCRIPTS names a folder, each helper
// that runs a script (through the binary or the script runner) writes it there, with what it
// needs to run again on its own: the options that change what it does, as "#@" comment lines
// at its top, and the files its data directory held, in a ".data" folder beside it. A run that
// cannot be written so (another mode, an option with a path, a data directory holding more
// than readable files) is left out. Without the variable nothing is written.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace twofold::testing {

namespace script_recorder_detail {

// The running test's name, as a file name.
inline std::string TestFileName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!plain) c = '_';
    }
    return name;
}

// The data directory's files can be copied when it holds only regular files the owner may
// read and write; a missing directory is a fresh one.
inline bool CopyableDataDirectory(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() != fs::file_type::directory) return false;
    const fs::perms ownerRw = fs::perms::owner_read | fs::perms::owner_write;
    if ((status.permissions() & fs::perms::owner_all) != fs::perms::owner_all) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const fs::file_status s = entry.symlink_status(ec);
        if (s.type() != fs::file_type::regular || (s.permissions() & ownerRw) != ownerRw) {
            return false;
        }
    }
    return !ec;
}

}  // namespace script_recorder_detail

// args are the binary's arguments; input is its standard input (the script when it is "-").
inline void RecordScript(const std::vector<std::string>& args, const std::string& input) {
    namespace fs = std::filesystem;
    using namespace script_recorder_detail;
    const char* folder = std::getenv("TWOFOLD_RECORD_SCRIPTS");
    if (folder == nullptr || *folder == '\0') return;
    bool headless = false;
    std::string scriptFile;
    std::string dataDir;
    std::string options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            headless = true;
            continue;
        }
        if (i + 1 == args.size()) return;
        const std::string& value = args[++i];
        if (flag == "--script") {
            scriptFile = value;
        } else if (flag == "--data-dir") {
            dataDir = value;
        } else if (flag == "--seed" || flag == "--platform" || flag == "--network") {
            options += "#@ " + flag + " " + value + "\n";
        } else {
            return;
        }
    }
    if (!headless || scriptFile.empty()) return;
    std::string script = input;
    if (scriptFile != "-") {
        std::ifstream in(scriptFile, std::ios::binary);
        if (!in) return;
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    if (!dataDir.empty() && !CopyableDataDirectory(dataDir)) return;

    // Numbered in the order the test runs them, so a test's scripts keep their names.
    static std::map<std::string, int> counts;
    const std::string test = TestFileName();
    const fs::path base = fs::path(folder) / (test + "." + std::to_string(counts[test]++));
    fs::create_directories(folder);
    if (!dataDir.empty() && fs::exists(dataDir) && !fs::is_empty(dataDir)) {
        fs::create_directories(base.string() + ".data");
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir))
            fs::copy_file(entry.path(),
                          base.string() + ".data/" + entry.path().filename().string());
    }
    std::ofstream(base.string() + ".script", std::ios::binary) << options << script;
}

}  // namespace twofold::testing
