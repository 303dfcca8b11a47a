// The preference store: kinds of values, the file it lives in, reloads, damaged files, writes
// only of what changed, and writes that cannot complete.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ErrorLines.h"
#include "platform/FailingDisk.h"
#include "platform/FileWrites.h"
#include "platform/Files.h"
#include "platform/NoFileAccessOverride.h"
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
    EXPECT_EQ(again.ToJson()["whole"], 2.0) << "a float stays a float after a reload";
    EXPECT_TRUE(again.ToJson()["whole"].is_number_float());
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

// Setting what a key holds already or deleting a missing key rewrites nothing, in this run or after
// a reopen; a real change is written once.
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
}

TEST_F(PreferencesFixture, MissingKeysReadAsEmpty) {
    const ErrorLines errors;
    EXPECT_EQ(prefs.GetInt("never"), 0);
    EXPECT_EQ(prefs.GetFloat("never"), 0.0f);
    EXPECT_EQ(prefs.GetString("never"), "");
    EXPECT_FALSE(prefs.HasKey("never"));
    EXPECT_TRUE(errors.lines.empty());
}

// A value stored by another hand with another type is read as what it plainly means, and
// said once per key; what has no such meaning reads as a missing key.
TEST_F(PreferencesFixture, AValueOfAnotherTypeIsReadSensiblyAndSaidOnce) {
    Store(R"({"float one": 1.0, "text one": "1", "true": true, "false": false,
              "half": 1.5, "word": "yes", "text float": "0.25", "whole": 3, "fraction": 0.5})");
    ErrorLines errors;
    Preferences again = Reopened();
    const struct {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    } cases[] = {
        {"float one", 1, 1.0f, "1"},      {"text one", 1, 1.0f, "1"}, {"true", 1, 1.0f, "1"},
        {"false", 0, 0.0f, "0"},          {"half", 0, 1.5f, "1.5"},   {"word", 0, 0.0f, "yes"},
        {"text float", 0, 0.25f, "0.25"}, {"whole", 3, 3.0f, "3"},    {"fraction", 0, 0.5f, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(again.GetInt(c.key), c.asInt);
            EXPECT_EQ(again.GetFloat(c.key), c.asFloat);
            EXPECT_EQ(again.GetString(c.key), c.asText);
        }
        size_t said = 0;
        for (const std::string& line : errors.lines)
            said += line.find("preference " + std::string(c.key) + " ") != std::string::npos;
        EXPECT_EQ(said, 1u);
    }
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
    for (size_t i = 0; i < damaged.size(); ++i) {
        const std::string& content = damaged[i];
        SCOPED_TRACE(content);
        Store(content);
        ErrorLines errors;
        Preferences again = Reopened();
        EXPECT_TRUE(again.Keys().empty());
        EXPECT_EQ(errors.lines.size(), 1u);
        const std::string copy =
            dir.File(std::string("prefs.json.bad") + (i == 0 ? "" : "." + std::to_string(i)));
        EXPECT_EQ(Files::ReadTextFile(copy).value_or("?"), content) << "each copy is kept";
        EXPECT_NE(errors.lines[0].find(copy), std::string::npos) << errors.lines[0];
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

// A store file the game may not open is left as it is, said once, never saved over; the
// store lives in memory, and the file reads as before once it may be opened again.
TEST_F(PreferencesFixture, AFileThatCannotBeOpenedIsLeftAloneAndNeverSavedOver) {
    prefs.SetInt("isSoundOn", 0);
    prefs.SetInt("rateUsStatus", 0);
    const std::string before = Files::ReadTextFile(file).value_or("?");
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    {
        const testing_support::NoFileAccessOverride ordinaryUser;
        if (std::ifstream(file).is_open()) GTEST_SKIP() << "mode 000 does not keep us out";
        ErrorLines errors;
        Preferences again = Reopened();
        again.SetInt("isSoundOn", 1);
        again.SetInt("other", 2);
        EXPECT_EQ(again.GetInt("isSoundOn"), 1);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(file), std::string::npos) << errors.lines[0];
        EXPECT_FALSE(Files::PathExists(dir.File("prefs.json.bad")));
    }
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_EQ(Files::ReadTextFile(file).value_or("?"), before);
    EXPECT_EQ(Reopened().GetInt("isSoundOn"), 0);
}

// The keys of one batch reach the file together, in one save when the batch ends.
TEST_F(PreferencesFixture, ABatchIsWrittenInOneSaveWhenItEnds) {
    prefs.SetString("gameOpenDate", "2026-12-22 10:00:00");
    prefs.SetInt("firstDailyGift", 1);
    {
        const Preferences::Batch batch(prefs);
        prefs.SetString("gameOpenDate", "2026-12-23 10:00:00");
        EXPECT_EQ(Reopened().GetString("gameOpenDate"), "2026-12-22 10:00:00");
        prefs.SetInt("firstDailyGift", 0);
        {
            const Preferences::Batch inner(prefs);
            prefs.SetInt("firstDailyGift", 2);
        }
        EXPECT_EQ(Reopened().GetInt("firstDailyGift"), 1) << "an inner batch waits for the outer";
        EXPECT_EQ(prefs.GetString("gameOpenDate"), "2026-12-23 10:00:00");
    }
    Preferences again = Reopened();
    EXPECT_EQ(again.GetString("gameOpenDate"), "2026-12-23 10:00:00");
    EXPECT_EQ(again.GetInt("firstDailyGift"), 2);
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
