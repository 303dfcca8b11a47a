// Files in the data directory: atomic replacement that keeps the old file when a write cannot
// complete, temporary files that nothing planted can redirect or block, links left alone, the
// clearing of interrupted writes, reads, renames and the refusal to build paths without a
// directory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/Application.h"
#include "platform/FailingDisk.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"

namespace {

using engine::Files;
using testing_support::FailingDisk;
using testing_support::TempDirectory;

// The names in a directory.
std::set<std::string> Entries(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

struct FilesFixture : ::testing::Test {
    TempDirectory dir;
    std::string path = dir.File("pl.dat");
};

TEST_F(FilesFixture, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("a long first content")).ok);
    Files::Result second = Files::WriteFileAtomic(path, std::string_view("short"));
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_TRUE(second.error.empty());
    EXPECT_EQ(Files::ReadTextFile(path).value_or("?"), "short");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"pl.dat"});
}

// Whatever stands under the name earlier builds wrote through: a link to another file is not
// written through, a directory does not stop the save, and both are left as they were.
TEST_F(FilesFixture, EntriesPlantedAtTheOldTemporaryNameNeitherRedirectNorBlockAWrite) {
    const std::string victim = dir.File("victim.txt");
    ASSERT_TRUE(Files::WriteFileAtomic(victim, std::string_view("keep me")).ok);
    const std::string planted = path + ".tmp";
    const struct {
        const char* name;
        void (*plant)(const std::string& planted, const std::string& victim);
    } cases[] = {
        {"a link",
         [](const std::string& p, const std::string& v) { std::filesystem::create_symlink(v, p); }},
        {"a directory",
         [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(planted);
        c.plant(planted, victim);
        const Files::Result written = Files::WriteFileAtomic(path, std::string_view(c.name));
        EXPECT_TRUE(written.ok) << written.error;
        EXPECT_EQ(Files::ReadTextFile(path).value_or("?"), c.name);
        EXPECT_EQ(Files::ReadTextFile(victim).value_or("?"), "keep me");
        EXPECT_EQ(Entries(dir.path()),
                  (std::set<std::string>{"pl.dat", "pl.dat.tmp", "victim.txt"}));
    }
}

// A player file that is a link is neither replaced by a plain file nor written through; the
// refusal says why.
TEST_F(FilesFixture, ALinkedFileIsRefusedAndTheLinkAndItsTargetStay) {
    const std::string target = dir.File("elsewhere.dat");
    ASSERT_TRUE(Files::WriteFileAtomic(target, std::string_view("old")).ok);
    std::filesystem::create_symlink(target, path);
    const Files::Result refused = Files::WriteFileAtomic(path, std::string_view("new"));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("symbolic link"), std::string::npos) << refused.error;
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(Files::ReadTextFile(target).value_or("?"), "old");
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"elsewhere.dat", "pl.dat"}));
}

// Opening the data directory clears what interrupted writes left: temporary files and links
// named as temporaries (the link itself, never its target). Other names, and directories
// even under a temporary's name, stay.
TEST_F(FilesFixture, OpeningTheDataDirectoryRemovesOnlyStaleTemporaries) {
    TempDirectory outside;
    const std::string target = outside.File("precious");
    ASSERT_TRUE(Files::WriteFileAtomic(target, std::string_view("precious")).ok);
    ASSERT_TRUE(Files::WriteFileAtomic(dir.File("pl.dat.tmp-Ab12Cd"), std::string_view("x")).ok);
    std::filesystem::create_symlink(target, dir.File("prefs.json.tmp-000000"));
    std::filesystem::create_directory(dir.File("kept.tmp-zzzzzz"));
    const std::set<std::string> others{"pl.dat",         "notes.tmp-1",       "pl.dat.tmp-abcdefg",
                                       ".tmp-abcdef",    "pl.dat.tmp-ab_12c", "pl.dat.tmp",
                                       "kept.tmp-zzzzzz"};
    for (const std::string& name : others) {
        if (name == "kept.tmp-zzzzzz") continue;
        ASSERT_TRUE(Files::WriteFileAtomic(dir.File(name), std::string_view("x")).ok) << name;
    }
    engine::World world;
    ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
    EXPECT_EQ(Entries(dir.path()), others);
    EXPECT_EQ(Files::ReadTextFile(target).value_or("?"), "precious");
}

TEST_F(FilesFixture, BinaryBytesRoundTrip) {
    const std::vector<uint8_t> bytes{0, 1, 0xFF, 0, 0x7F, 0x80};
    ASSERT_TRUE(Files::WriteFileAtomic(path, bytes).ok);
    EXPECT_EQ(Files::ReadFile(path).value_or(std::vector<uint8_t>{}), bytes);
}

// A disk that refuses the bytes (full, failing, read-only): the write fails with the disk's
// reason, the old file keeps every byte and the temporary file is cleaned away.
TEST_F(FilesFixture, AFailingDiskFailsTheWriteWithItsReasonAndKeepsTheOldFile) {
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("old")).ok);
    const struct {
        int error;
        const char* reason;
    } cases[] = {{ENOSPC, "no space left on device"},
                 {EIO, "input/output error"},
                 {EROFS, "read-only file system"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const FailingDisk disk(c.error);
        const Files::Result failed = Files::WriteFileAtomic(path, std::string_view("new"));
        EXPECT_FALSE(failed.ok);
        EXPECT_EQ(disk.lastPath, path);
        EXPECT_EQ(failed.reason, c.reason);
        EXPECT_NE(failed.error.find(path), std::string::npos) << failed.error;
        EXPECT_EQ(Files::ReadTextFile(path).value_or("?"), "old");
        EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"pl.dat"});
    }
    EXPECT_TRUE(Files::WriteFileAtomic(path, std::string_view("new")).ok);
}

TEST(Files, TemporaryNamesAreTheSavedNameWithAMarkAndSixLettersOrDigits) {
    for (const char* name : {"pl.dat.tmp-Ab12Cd", "prefs.json.tmp-000000", "a.tmp-zzzzzz"})
        EXPECT_TRUE(Files::IsTemporaryName(name)) << name;
    for (const char* name : {"pl.dat", "pl.dat.tmp", ".tmp-abcdef", "pl.dat.tmp-abcde",
                             "pl.dat.tmp-abcdefg", "pl.dat.tmp-ab/cde", "pl.dat.tmp-ab_cde"})
        EXPECT_FALSE(Files::IsTemporaryName(name)) << name;
}

// The rename cannot replace the target (a directory stands there): the write fails and the
// temporary file is cleaned away.
TEST_F(FilesFixture, FailedRenameRemovesTheTemporary) {
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    Files::Result failed = Files::WriteFileAtomic(path, std::string_view("new"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"pl.dat"});
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

TEST_F(FilesFixture, WriteIntoMissingDirectoryFails) {
    Files::Result failed =
        Files::WriteFileAtomic(dir.File("missing/pl.dat"), std::string_view("x"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
}

TEST_F(FilesFixture, ReadsOfMissingFilesAndDirectoriesFailWithAReason) {
    std::string error;
    EXPECT_FALSE(Files::ReadFile(path, &error).has_value());
    EXPECT_NE(error.find(path), std::string::npos);
    error.clear();
    EXPECT_FALSE(Files::ReadFile(dir.path(), &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::FileExists(dir.path()));
    EXPECT_TRUE(Files::PathExists(dir.path()));
    EXPECT_FALSE(Files::PathExists(path));
}

TEST_F(FilesFixture, ExistsRenameAndRemove) {
    EXPECT_FALSE(Files::FileExists(path));
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("x")).ok);
    EXPECT_TRUE(Files::FileExists(path));
    const std::string moved = dir.File("pl.dat.bad");
    EXPECT_TRUE(Files::RenameFile(path, moved).ok);
    EXPECT_FALSE(Files::FileExists(path));
    EXPECT_TRUE(Files::FileExists(moved));
    EXPECT_TRUE(Files::RemoveFile(moved).ok);
    EXPECT_FALSE(Files::FileExists(moved));
    EXPECT_FALSE(Files::RemoveFile(moved).ok);
    EXPECT_FALSE(Files::RenameFile(path, moved).ok);
}

TEST_F(FilesFixture, AReadWithALimitGivesTheFirstBytes) {
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("record and more")).ok);
    EXPECT_EQ(Files::ReadFile(path, nullptr, 6),
              (std::vector<uint8_t>{'r', 'e', 'c', 'o', 'r', 'd'}));
    EXPECT_EQ(Files::ReadFile(path, nullptr, 100).value_or(std::vector<uint8_t>{}).size(), 15u);
}

// A file moved aside takes the first name that nothing holds, so no earlier copy, directory
// or link is replaced or written through.
TEST_F(FilesFixture, AFileMovedAsideTakesTheFirstFreeNumberedName) {
    std::filesystem::create_directory(dir.File("pl.dat.bad.1"));
    std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("pl.dat.bad.2"));
    const std::vector<std::string> expected{"pl.dat.bad", "pl.dat.bad.3", "pl.dat.bad.4"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string content = "copy " + std::to_string(i);
        ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view(content)).ok);
        std::string keptAs;
        const Files::Result moved = Files::MoveAside(path, &keptAs);
        ASSERT_TRUE(moved.ok) << moved.error;
        EXPECT_EQ(keptAs, dir.File(expected[i]));
        EXPECT_EQ(Files::ReadTextFile(keptAs).value_or("?"), content);
        EXPECT_FALSE(Files::PathExists(path));
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("pl.dat.bad.1")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("pl.dat.bad.2")));
    EXPECT_FALSE(Files::PathExists(dir.File("elsewhere")));
    std::string keptAs;
    EXPECT_FALSE(Files::MoveAside(path, &keptAs).ok) << "nothing to move";
}

TEST(Files, JoinNeedsADirectory) {
    EXPECT_EQ(Files::Join("/data", "/pl.dat"), "/data/pl.dat");
    EXPECT_EQ(Files::Join("/data/", "prefs.json"), "/data/prefs.json");
    EXPECT_EQ(Files::Join("", "/pl.dat"), "");
    EXPECT_FALSE(Files::WriteFileAtomic("", std::string_view("x")).ok);
}

// On Linux the per-user directory lies under XDG_DATA_HOME, by organisation and app name.
TEST_F(FilesFixture, DefaultDataDirectoryIsMadeForTheAppsNames) {
    const char* old = getenv("XDG_DATA_HOME");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    std::string error;
    const std::string made = Files::DefaultDataDirectory("Maker", "Game", &error);
    if (old != nullptr)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(made, dir.File("Maker/Game")) << error;
    EXPECT_TRUE(std::filesystem::is_directory(made));
}

TEST_F(FilesFixture, CreateDirectoriesMakesParentsAndRejectsFiles) {
    const std::string nested = dir.File("a/b/c");
    EXPECT_TRUE(Files::CreateDirectories(nested).ok);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(Files::CreateDirectories(nested).ok);
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("x")).ok);
    EXPECT_FALSE(Files::CreateDirectories(path).ok);
    EXPECT_FALSE(Files::CreateDirectories("").ok);
}

}  // namespace
