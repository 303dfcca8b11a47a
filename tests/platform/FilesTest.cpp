// Files in the data directory: atomic replacement that keeps the old file when a write cannot
// complete, reads, renames and the refusal to build paths without a directory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/TempDirectory.h"

namespace {

using engine::Files;
using testing_support::TempDirectory;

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
    EXPECT_FALSE(std::filesystem::exists(Files::TemporaryPathFor(path)));
}

TEST_F(FilesFixture, BinaryBytesRoundTrip) {
    const std::vector<uint8_t> bytes{0, 1, 0xFF, 0, 0x7F, 0x80};
    ASSERT_TRUE(Files::WriteFileAtomic(path, bytes).ok);
    EXPECT_EQ(Files::ReadFile(path).value_or(std::vector<uint8_t>{}), bytes);
}

// The temporary file cannot be created (its name is taken by a directory): the write fails
// with a reason and the old file keeps every byte.
TEST_F(FilesFixture, FailedTemporaryKeepsTheOldFile) {
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("old")).ok);
    std::filesystem::create_directory(Files::TemporaryPathFor(path));
    Files::Result failed = Files::WriteFileAtomic(path, std::string_view("new"));
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find(Files::TemporaryPathFor(path)), std::string::npos) << failed.error;
    EXPECT_EQ(Files::ReadTextFile(path).value_or("?"), "old");
}

// The rename cannot replace the target (a directory stands there): the write fails and the
// temporary file is cleaned away.
TEST_F(FilesFixture, FailedRenameRemovesTheTemporary) {
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    Files::Result failed = Files::WriteFileAtomic(path, std::string_view("new"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_FALSE(std::filesystem::exists(Files::TemporaryPathFor(path)));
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
