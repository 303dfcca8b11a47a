// The corpus of recorded script runs: each script in tests/corpus runs on the binary in a fresh
// data directory (holding the files of its ".data" folder, if it has one) and must print what
// was recorded, byte for byte: the exit code and standard output (".expected"), and standard
// error where it was recorded (".err"). scripts/record-corpus records them again when a change
// of behaviour is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunBinary.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

namespace fs = std::filesystem;

// Scripts run in chunks of this many, one test each, so that ctest runs them side by side.
constexpr int kChunkSize = 8;

const fs::path kCorpus = TWOFOLD_CORPUS;

// The files of the corpus by their paths under its folder, sorted; a script's ".data" folder
// is not looked into.
std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(kCorpus, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory() && it->path().extension() == ".data") it.disable_recursion_pending();
        found.push_back(fs::relative(it->path(), kCorpus));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Every script of the corpus, by its path under the corpus folder, sorted.
const std::vector<std::string>& Scripts() {
    static const std::vector<std::string> scripts = [] {
        std::vector<std::string> found;
        for (const fs::path& file : CorpusFiles())
            if (file.extension() == ".script") found.push_back(file.string());
        return found;
    }();
    return scripts;
}

std::string WithoutExtension(const std::string& script) {
    return script.substr(0, script.size() - std::string(".script").size());
}

// The options at the top of a script: its "#@" lines, each one option and its value.
std::vector<std::string> OptionsOf(const std::string& text) {
    std::vector<std::string> options;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line) && line.rfind("#@ ", 0) == 0;) {
        std::istringstream words(line.substr(3));
        for (std::string word; words >> word;)
            options.push_back(word);
    }
    return options;
}

// A long line shown around a column, so that a dump's difference can be read.
std::string Around(const std::string& line, size_t column) {
    constexpr size_t kSide = 70;
    const size_t from = column > kSide ? column - kSide : 0;
    const std::string shown = line.substr(from, 2 * kSide);
    return (from > 0 ? "..." : "") + shown + (from + shown.size() < line.size() ? "..." : "");
}

// Where two outputs first differ, as their first differing line.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    for (int number = 1;; ++number) {
        std::string el;
        std::string al;
        const bool hasE = static_cast<bool>(std::getline(e, el));
        const bool hasA = static_cast<bool>(std::getline(a, al));
        if (!hasE && !hasA) return "they differ only in their last line's end";
        if (hasE && hasA && el == al) continue;
        const size_t column =
            std::mismatch(el.begin(), el.begin() + std::min(el.size(), al.size()), al.begin())
                .first -
            el.begin();
        std::ostringstream out;
        out << "line " << number << ", column " << column + 1 << ":\n"
            << "  recorded: " << (hasE ? Around(el, column) : "(no more lines)") << "\n"
            << "  now:      " << (hasA ? Around(al, column) : "(no more lines)");
        return out.str();
    }
}

// Runs one script as it was recorded and compares what it printed.
void ExpectAsRecorded(const std::string& script) {
    SCOPED_TRACE(script);
    const fs::path path = kCorpus / script;
    const std::string base = (kCorpus / WithoutExtension(script)).string();
    testing_support::TempDirectory dir;
    const fs::path data = fs::path(dir.path()) / "data";
    fs::create_directories(data);
    if (fs::is_directory(base + ".data")) {
        for (const fs::directory_entry& e : fs::directory_iterator(base + ".data"))
            fs::copy_file(e.path(), data / e.path().filename());
    }
    std::vector<std::string> args{"--headless", "--script", path.string(), "--data-dir",
                                  data.string()};
    for (const std::string& option : OptionsOf(ReadAll(path)))
        args.push_back(option);
    const RunResult r = RunTwofold(args);

    const std::string recorded = ReadAll(base + ".expected");
    const std::string now = "exit " + std::to_string(r.exitCode) + "\n" + r.out;
    EXPECT_TRUE(now == recorded) << script << ": the output is not the recorded one, at "
                                 << FirstDifference(recorded, now) << "\nstandard error:\n"
                                 << r.err;
    if (fs::exists(base + ".err")) {
        const std::string recordedErr = ReadAll(base + ".err");
        EXPECT_TRUE(r.err == recordedErr)
            << script << ": standard error is not the recorded one, at "
            << FirstDifference(recordedErr, r.err);
    }
}

class CorpusChunk : public ::testing::TestWithParam<int> {};

TEST_P(CorpusChunk, PrintsWhatWasRecorded) {
    const std::vector<std::string>& scripts = Scripts();
    const size_t first = static_cast<size_t>(GetParam()) * kChunkSize;
    for (size_t i = first; i < std::min(first + kChunkSize, scripts.size()); ++i)
        ExpectAsRecorded(scripts[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, CorpusChunk,
    ::testing::Range(0, static_cast<int>((Scripts().size() + kChunkSize - 1) / kChunkSize)),
    [](const ::testing::TestParamInfo<int>& info) {
        std::string number = std::to_string(info.param);
        return "chunk" + std::string(3 - std::min<size_t>(3, number.size()), '0') + number;
    });

// A script without its recording, or a recording whose script is gone, means the corpus was
// changed without recording it again.
TEST(Corpus, EveryScriptHasItsRecordingAndEveryRecordingItsScript) {
    ASSERT_FALSE(Scripts().empty()) << "no script found under " << kCorpus;
    for (const std::string& script : Scripts())
        EXPECT_TRUE(fs::exists(kCorpus / (WithoutExtension(script) + ".expected"))) << script;
    for (const fs::path& file : CorpusFiles()) {
        const std::string ext = file.extension().string();
        if (ext != ".expected" && ext != ".err" && ext != ".data") continue;
        fs::path script = file;
        script.replace_extension(".script");
        EXPECT_TRUE(fs::exists(kCorpus / script)) << file << " has no script";
    }
}

}  // namespace
}  // namespace twofold::testing
