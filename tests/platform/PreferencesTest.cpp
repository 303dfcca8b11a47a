// The preference store: kinds of values, the file it lives in, reloads, damaged files, writes
// only of what changed, and writes that cannot complete.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ErrorLines.h"
#include "platform/FailingDisk.h"
#include "platform/FileWrites.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempDirectory.h"

namespace {

using engine::Files;
using engine::Preferences;
using testing_support::ErrorLines;
using testing_support::FailingDisk;
using testing_support::FileWrites;
using testing_support::TempDirectory;

struct PreferencesFixture : ::testing::Test {
    TempDirectory dir;
    std::string file = dir.File(Preferences::kFileName);
    Preferences prefs;
    PreferencesFixture() { prefs.Open(dir.path()); }
    // Puts text in the store's file, as another run or a damaged disk left it.
    void Store(std::string_view text) const { ASSERT_TRUE(Files::WriteFileAtomic(file, text).ok); }
    Preferences Reopened() const {
        Preferences again;
        again.Open(dir.path());
        return again;
    }
};

TEST_F(PreferencesFixture, ValuesSurviveAReloadWithTheirKinds) {
    prefs.SetInt("isSoundOn", 1);
    prefs.SetInt("negative", -2147483647 - 1);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("gameOpenDate", "2026-12-23 03:37:48");
    prefs.SetString("unicode", "gr\xC3\xBC\xC3\x9F \"quoted\"");

    Preferences again = Reopened();
    EXPECT_EQ(again.GetInt("isSoundOn"), 1);
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetFloat("whole"), 2.0f);
    EXPECT_EQ(again.GetInt("whole"), 0) << "a float stays a float after a reload";
    EXPECT_EQ(again.GetString("gameOpenDate"), "2026-12-23 03:37:48");
    EXPECT_EQ(again.GetString("unicode"), "gr\xC3\xBC\xC3\x9F \"quoted\"");
    EXPECT_EQ(again.Keys(), prefs.Keys());
}

TEST_F(PreferencesFixture, EveryChangeIsOnDiskAtOnce) {
    prefs.SetInt("a", 5);
    EXPECT_EQ(Reopened().GetInt("a"), 5);
    prefs.SetInt("a", 6);
    EXPECT_EQ(Reopened().GetInt("a"), 6);
    prefs.DeleteKey("a");
    EXPECT_FALSE(Reopened().HasKey("a"));
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path(), file) << "nothing else";
}

// Setting what a key holds already, deleting a missing key or emptying an empty store
// rewrites nothing, in this run or after a reopen; a real change is written once.
TEST_F(PreferencesFixture, OnlyAChangeRewritesTheFile) {
    prefs.SetInt("isSoundOn", 1);
    prefs.SetString("gameOpenDate", "2026-12-23 03:37:48");
    FileWrites writes(dir.path());
    ASSERT_TRUE(writes.watching());
    for (int i = 0; i < 3; ++i) {
        prefs.SetInt("isSoundOn", 1);
        prefs.SetString("gameOpenDate", "2026-12-23 03:37:48");
        prefs.DeleteKey("never");
    }
    Preferences again = Reopened();
    again.SetInt("isSoundOn", 1);
    EXPECT_EQ(writes.Of(Preferences::kFileName), 0);
    again.SetInt("isSoundOn", 0);
    EXPECT_EQ(writes.Of(Preferences::kFileName), 1);
    again.DeleteAll();
    again.DeleteAll();
    EXPECT_EQ(writes.Of(Preferences::kFileName), 2);
}

TEST_F(PreferencesFixture, MissingKeysAndOtherKindsReadAsEmpty) {
    prefs.SetString("text", "12");
    prefs.SetInt("number", 3);
    EXPECT_EQ(prefs.GetInt("never"), 0);
    EXPECT_EQ(prefs.GetFloat("never"), 0.0f);
    EXPECT_EQ(prefs.GetString("never"), "");
    EXPECT_FALSE(prefs.HasKey("never"));
    EXPECT_EQ(prefs.GetInt("text"), 0);
    EXPECT_EQ(prefs.GetString("number"), "");
    EXPECT_EQ(prefs.GetFloat("number"), 0.0f);
    EXPECT_TRUE(prefs.HasKey("number"));
}

TEST_F(PreferencesFixture, DeleteAllEmptiesTheStoreAndItsFile) {
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.Keys().empty());
    Preferences again = Reopened();
    EXPECT_TRUE(again.Keys().empty());
    again.SetInt("c", 2);
    EXPECT_EQ(Reopened().Keys(), std::vector<std::string>{"c"});
}

TEST_F(PreferencesFixture, ListsEveryKeyWithItsValueForTheDump) {
    prefs.SetInt("isFirstDataLoad", 1);
    prefs.SetFloat("ratio", 0.5625f);
    prefs.SetString("gameOpenDate", "2026-01-02 03:04:05");
    const nlohmann::json expected = {
        {"gameOpenDate", "2026-01-02 03:04:05"}, {"isFirstDataLoad", 1}, {"ratio", 0.5625}};
    EXPECT_EQ(prefs.ToJson(), expected);
    EXPECT_TRUE(prefs.ToJson()["isFirstDataLoad"].is_number_integer());
    EXPECT_EQ(nlohmann::json::parse(Files::ReadTextFile(file).value_or("null")), expected);
}

TEST_F(PreferencesFixture, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged{"{\"a\": 1,", "[1, 2]", "", "\x01\x02garbage"};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        Store(content);
        ErrorLines errors;
        Preferences again = Reopened();
        EXPECT_TRUE(again.Keys().empty());
        EXPECT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(Files::ReadTextFile(dir.File(Preferences::kBadFileName)).value_or("?"), content);
        EXPECT_FALSE(Files::FileExists(file));
        again.SetInt("fresh", 1);
        EXPECT_EQ(Reopened().GetInt("fresh"), 1);
    }
}

TEST_F(PreferencesFixture, UnusableEntriesAreSkippedAndTheRestLoads) {
    Store(R"({"big": 3000000000, "null": null, "ok": 4})");
    ErrorLines errors;
    Preferences again = Reopened();
    EXPECT_EQ(again.Keys(), std::vector<std::string>{"ok"});
    EXPECT_EQ(again.GetInt("ok"), 4);
    EXPECT_EQ(errors.lines.size(), 2u);
}

// A float too big for a float would load as infinity and be written back as null.
TEST_F(PreferencesFixture, FloatsOutsideTheFloatRangeAreSkippedLikeOtherUnusableEntries) {
    Store(R"({"huge": 1e300, "low": -3.5e38, "ok": 0.5})");
    ErrorLines errors;
    Preferences again = Reopened();
    EXPECT_EQ(again.Keys(), std::vector<std::string>{"ok"});
    EXPECT_FLOAT_EQ(again.GetFloat("ok"), 0.5f);
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_NE(errors.lines[0].find("preference huge"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[1].find("preference low"), std::string::npos) << errors.lines[1];
}

// A directory where the file belongs is said once, left alone, and the store lives in memory.
TEST_F(PreferencesFixture, ADirectoryInPlaceOfTheFileIsLoggedAndTheStoreLivesInMemory) {
    std::filesystem::create_directory(file);
    ErrorLines errors;
    Preferences again = Reopened();
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(file), std::string::npos) << errors.lines[0];
    again.SetInt("level", 3);
    EXPECT_EQ(again.GetInt("level"), 3);
    EXPECT_EQ(errors.lines.size(), 1u) << "one line, not one per change";
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// The disk refuses the writes: the changes are kept in memory, the first failure of each kind
// is logged once and its reason kept, the file on disk still holds the last complete store,
// and the next save after the disk heals writes what was left unsaved, and says so.
TEST_F(PreferencesFixture, FailedWritesKeepTheLastCompleteFileAndAreWrittenOnceTheDiskHeals) {
    prefs.SetInt("level", 1);
    ErrorLines errors;
    FailingDisk disk(ENOSPC);
    prefs.SetInt("level", 2);
    prefs.SetInt("level", 3);
    prefs.SetInt("level", 3);
    EXPECT_EQ(prefs.saveFailure(), "no space left on device");
    disk.Fail(EIO);
    prefs.SetInt("gift", 1);
    prefs.Save();
    EXPECT_EQ(prefs.saveFailure(), "input/output error");
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_EQ(Reopened().GetInt("level"), 1);
    ASSERT_EQ(errors.lines.size(), 2u) << "one line per kind of failure";
    EXPECT_NE(errors.lines[0].find("could not save preferences: "), std::string::npos);
    disk.Heal();
    prefs.Save();
    EXPECT_EQ(prefs.saveFailure(), "");
    EXPECT_EQ(Reopened().GetInt("level"), 3);
    EXPECT_EQ(Reopened().GetInt("gift"), 1);
    ASSERT_EQ(errors.lines.size(), 3u);
    EXPECT_NE(errors.lines[2].find("Saving works again"), std::string::npos) << errors.lines[2];
}

// A failed change undone before the disk heals leaves nothing unsaved: no reason is shown any
// more and nothing more is logged, and the recovery is still said once saving works.
TEST_F(PreferencesFixture, AFailedChangeUndoneLeavesNothingUnsaved) {
    prefs.SetInt("isSoundOn", 1);
    ErrorLines errors;
    FailingDisk disk(EROFS);
    prefs.SetInt("isSoundOn", 0);
    EXPECT_EQ(prefs.saveFailure(), "read-only file system");
    prefs.SetInt("isSoundOn", 1);
    EXPECT_EQ(prefs.saveFailure(), "");
    prefs.SetInt("isSoundOn", 0);
    EXPECT_EQ(errors.lines.size(), 1u);
    disk.Heal();
    prefs.Save();
    EXPECT_EQ(Reopened().GetInt("isSoundOn"), 0);
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST(Preferences, WithoutADirectoryItLivesInMemory) {
    Preferences prefs;
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("b"), "x");
    EXPECT_EQ(prefs.path(), "");
}

TEST(Preferences, OpenReplacesWhatWasInMemory) {
    TempDirectory dir;
    Preferences prefs;
    prefs.SetInt("memory", 1);
    prefs.Open(dir.path());
    EXPECT_FALSE(prefs.HasKey("memory"));
    EXPECT_FALSE(Files::FileExists(dir.File(Preferences::kFileName)));
}

}  // namespace
