// The store: preferences and flags, the player file in a data directory and in memory, the
// first-run setup, the game scene by screen shape, and the reset.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveLoad.h"
#include "persistence/SaveStatus.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/ErrorLines.h"
#include "platform/FailingDisk.h"
#include "platform/Log.h"
#include "platform/NoFileAccessOverride.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/TempDirectory.h"
#include "platform/World.h"

namespace twofold {
namespace {

using engine::Log;
using testing_support::ErrorLines;
using testing_support::FailingDisk;
using testing_support::TempDirectory;

// A path that cannot be opened gives an empty vector, just as an empty file does, so tests that
// depend on a file being there or not ask the file system as well.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes around the store and drops the old content, which lets a test plant broken, foreign or
// overlong bytes that the store's own save would not produce.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The store of a world, on an object of its own as the app keeps it.
SaveLoad& StoreOf(engine::World& world) {
    // The object and component are made in the given world, so the reference must not be used
    // after that world is gone.
    return world.CreateObject("Save Load").AddComponent<SaveLoad>();
}

// A world whose data directory is a fresh temporary one, on a 9:16 screen.
struct StoreFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the world goes away while its
    // directory still exists, and the store and the file path can use the members above them. The
    // store is also created before the constructor body names the data directory.
    TempDirectory dir;
    engine::World world;
    SaveLoad& store = StoreOf(world);
    std::string playerFile = dir.File("pl.dat");

    // The screen is process-wide state and decides the scene, so it is set before each test. The
    // fixed date makes the game-open date predictable, and it stands still as long as the world is
    // not stepped.
    StoreFixture() {
        engine::Screen::Set(1080, 1920);
        EXPECT_TRUE(world.application().UseDataDirectory(dir.path()));
        world.application().SetDateOverride(*engine::DateTime::ParseIso("2026-03-14T09:26:53"));
    }
    // Tests that change the screen shape would otherwise pass it on to whatever test runs next in
    // the process.
    ~StoreFixture() override { engine::Screen::Set(1080, 1920); }
    // Asks for the key's presence apart from its value, so that a stored 0 can be told from a key
    // that was not written.
    bool Has(const char* key) { return world.preferences().HasKey(key); }
};

TEST_F(StoreFixture, TheFirstRunWritesAZeroRecordAndTheFirstRunKeys) {
    store.SetFirstData();
    // The expected bytes come from the encoder itself, so this checks what the store puts in the
    // file, not whether the format is right.
    EXPECT_EQ(ReadBytes(playerFile), EncodeNrbf(PlayerData{}));
    EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
    EXPECT_EQ(store.GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
    EXPECT_EQ(store.GetInt(Settings::IS_SOUND_ON), 1);
    EXPECT_EQ(store.GetInt(Settings::GAME_SCENE_INDEX), 2);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_STATUS), 2);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_SHOW_TARGET_POINT), 1000);
    EXPECT_EQ(store.GetGeneral(Settings::GAME_OPEN_DATE), "2026-03-14 09:26:53");
    EXPECT_EQ(store.GetInt(Settings::VERSION), 1);
    // The gift key must exist and hold 0. The two keys checked below it must not be there at all
    // after a first run.
    EXPECT_TRUE(Has(Settings::FIRST_DAILY_GIFT));
    EXPECT_EQ(store.GetInt(Settings::FIRST_DAILY_GIFT), 0);
    EXPECT_FALSE(Has(Settings::IS_HELP_SCREEN_SHOWED));
    EXPECT_FALSE(Has(Settings::RATE_US_SHOW_POINTS_INDEX));
}

TEST_F(StoreFixture, ALaterStartRefreshesOnlyTheSceneTheVersionAndAnEmptyDate) {
    store.SetFirstData();
    // Each value set from here on differs from what a first run writes, so a second set-up that
    // overwrote too much would show.
    const PlayerData played{8, 3100, 1, 2, 3, 4, 5};
    store.SavePlayerData(played);
    store.SetInt(Settings::IS_SOUND_ON, 0);
    store.SetInt(Settings::RATE_US_STATUS, 0);
    store.SetInt(Settings::RATE_US_SHOW_TARGET_POINT, 5000);
    store.SetInt(Settings::FIRST_DAILY_GIFT, 1);
    store.SetInt(Settings::VERSION, 7);
    store.SetGeneral(Settings::GAME_OPEN_DATE, "2026-01-02 03:04:05");
    // A taller screen than at the first run: the scene must move from 2 to 5, because it follows
    // the current device and not the stored number.
    engine::Screen::Set(1080, 2280);

    store.SetFirstData();
    EXPECT_EQ(store.LoadPlayerData(), played);
    EXPECT_EQ(store.GetInt(Settings::IS_SOUND_ON), 0);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_STATUS), 0);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_SHOW_TARGET_POINT), 5000);
    EXPECT_EQ(store.GetInt(Settings::FIRST_DAILY_GIFT), 1);
    // The 7 stored above goes back to 1, since the version is written at each start.
    EXPECT_EQ(store.GetInt(Settings::VERSION), 1);
    EXPECT_EQ(store.GetInt(Settings::GAME_SCENE_INDEX), 5);
    EXPECT_EQ(store.GetGeneral(Settings::GAME_OPEN_DATE), "2026-01-02 03:04:05");

    store.SetGeneral(Settings::GAME_OPEN_DATE, "");
    // No frame has run, so the date filled in is the override's starting second.
    store.SetFirstData();
    EXPECT_EQ(store.GetGeneral(Settings::GAME_OPEN_DATE), "2026-03-14 09:26:53");
}

TEST_F(StoreFixture, UnreadablePreferencesKeepAReadablePlayerFileButReplaceABrokenOne) {
    store.SetFirstData();
    // A non-zero record, so that keeping it and replacing it by zeros give different results.
    const PlayerData played{15, 4200, 3, 1, 0, 2, 0};
    store.SavePlayerData(played);
    const std::string prefsFile = dir.File("prefs.json");
    const struct {
        const char* name;
        bool breakPlayerFile;
        PlayerData expected;
    } cases[] = {{"a readable player file", false, played},
                 {"a broken player file", true, PlayerData{}}};
    // The order matters: the first pass needs the good record saved above, and the second pass
    // destroys it.
    for (const auto& c : cases) {
        if (c.breakPlayerFile) WriteBytes(playerFile, {'n', 'o', 'p', 'e'});
        // Cut-off JSON, written behind the store's back. It takes effect when the directory is set
        // again below, which loads the preferences anew.
        WriteBytes(prefsFile, {'{', '"', 'i', 's'});
        ErrorLines errors;
        ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
        // Preferences that cannot be parsed load as if they held no keys, so the set-up that
        // follows sees no first-run flag. Setting the directory still succeeds.
        EXPECT_FALSE(Has(Settings::IS_FIRST_DATA_LOAD)) << c.name;
        store.SetFirstData();
        // LoadPlayerData would itself replace a broken file by a zero record, so using it here
        // could not show that the set-up had already done so.
        const std::optional<PlayerData> kept = store.PeekPlayerData();
        ASSERT_TRUE(kept) << c.name;
        EXPECT_EQ(*kept, c.expected) << c.name;
        EXPECT_EQ(store.GetInt(Settings::IS_FIRST_DATA_LOAD), 1) << c.name;
        EXPECT_FALSE(errors.lines.empty()) << c.name;
    }
}

// A first-run flag left at 0 by a reset that was cut short, or stored as a value of another
// type, never costs the player a readable record: the set-up reads it instead of writing zeros.
TEST_F(StoreFixture, TheFirstRunSetUpKeepsAReadablePlayerFileWhateverTheFlagHolds) {
    // The sound is stored as 0 in each case and tells which path the set-up took: it stays 0 when
    // the flag reads as one and becomes 1 when the first-run steps run. The number 2147483648 is
    // one more than a 32-bit int can hold, so it does not read as one, while 1.0, the text 1 and
    // true do, at the price of one log line.
    const PlayerData played{15, 4200, 3, 1, 0, 2, 0};
    const struct {
        const char* name;
        const char* prefs;
        size_t errorLines;
        bool readsAsOne;
    } cases[] = {
        {"flag 0", R"({"isFirstDataLoad": 0, "isSoundOn": 0})", 0, false},
        {"no flag", R"({"isSoundOn": 0})", 0, false},
        {"flag 1.0", R"({"isFirstDataLoad": 1.0, "isSoundOn": 0})", 1, true},
        {"flag \"1\"", R"({"isFirstDataLoad": "1", "isSoundOn": 0})", 1, true},
        {"flag true", R"({"isFirstDataLoad": true, "isSoundOn": 0})", 1, true},
        {"flag 2147483648", R"({"isFirstDataLoad": 2147483648, "isSoundOn": 0})", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved anew on each pass, so that a case that lost the record cannot make the later ones
        // fail too.
        store.SavePlayerData(played);
        const std::string text = c.prefs;
        WriteBytes(dir.File("prefs.json"), std::vector<uint8_t>(text.begin(), text.end()));
        ErrorLines errors;
        // Reloads the preferences from the text just written; without this the store would go on
        // with the values it has in memory.
        ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
        store.SetFirstData();
        EXPECT_EQ(store.PeekPlayerData(), played);
        // Reading the good record must not set it aside as broken either.
        EXPECT_FALSE(std::filesystem::exists(dir.File("pl.dat.bad")));
        EXPECT_EQ(store.GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
        // Only a real first run turns the sound on.
        EXPECT_EQ(store.GetInt(Settings::IS_SOUND_ON), c.readsAsOne ? 0 : 1);
        // The flag is read again after the set-up, and the count covers that as well: a value of
        // the wrong type costs one line in all, not one per read.
        EXPECT_EQ(errors.lines.size(), c.errorLines);
        for (const std::string& line : errors.lines)
            EXPECT_NE(line.find("isFirstDataLoad"), std::string::npos) << line;
    }
}

// A file the game may not open is not a broken one: it stays where it is, untouched, it is
// said once, and nothing is saved over it until it can be read again.
TEST_F(StoreFixture, APlayerFileThatCannotBeOpenedIsLeftAloneAndNeverSavedOver) {
    const PlayerData played{9, 7000, 2, 0, 1, 0, 3};
    store.SetFirstData();
    store.SavePlayerData(played);
    // Taken before the mode changes, since the test cannot read the file either while it is
    // locked.
    const std::vector<uint8_t> bytes = ReadBytes(playerFile);
    ASSERT_EQ(::chmod(playerFile.c_str(), 0), 0);
    {
        // Root can open a file whatever its mode, so the guard is held for this block only. Where
        // mode 000 still does not keep the test out, the case cannot be built and is skipped.
        const testing_support::NoFileAccessOverride ordinaryUser;
        if (std::ifstream(playerFile).is_open()) GTEST_SKIP() << "mode 000 does not keep us out";
        ErrorLines errors;
        // No record at all, unlike a broken file, which gives a zero record. The caller can so
        // tell a file that is merely closed to it from one that is lost.
        EXPECT_FALSE(store.LoadPlayerData());
        store.SavePlayerData(PlayerData{});
        // Puts the set-up on its first-run path, the one that writes a zero record when there is
        // nothing to keep.
        store.SetInt(Settings::IS_FIRST_DATA_LOAD, 0);
        store.SetFirstData();
        EXPECT_FALSE(store.LoadPlayerData());
        EXPECT_FALSE(store.ResetGame()) << "nothing is reset over an unreadable file";
        // Two loads, a save, a set-up and a reset have all met the locked file by now, and
        // together they may log one line.
        ASSERT_EQ(errors.lines.size(), 1u) << "said once";
        EXPECT_NE(errors.lines[0].find("cannot be read"), std::string::npos) << errors.lines[0];
        EXPECT_FALSE(std::filesystem::exists(dir.File("pl.dat.bad")));
    }
    ASSERT_EQ(::chmod(playerFile.c_str(), 0644), 0);
    // The same bytes as before the lock, so none of the refused calls reached the file.
    EXPECT_EQ(ReadBytes(playerFile), bytes);
    EXPECT_EQ(store.LoadPlayerData(), played);
    // Saving resumes once the file can be read, with no restart or new directory needed.
    store.SavePlayerData({10, 7000, 2, 0, 1, 0, 3});
    EXPECT_EQ(store.PeekPlayerData(), (PlayerData{10, 7000, 2, 0, 1, 0, 3}));
}

// A reader stops at the record's end, as the runtime that wrote such files does; the size
// guard still refuses a record that does not end within it.
TEST_F(StoreFixture, ARecordIsReadFromTheFileStartWhateverFollowsIt) {
    const PlayerData played{4, 321, 1, 0, 0, 0, 2};
    std::vector<uint8_t> followed = EncodeNrbf(played);
    // Appends 71,680 bytes that do not belong to the record. The load must ignore them without a
    // log line and without setting the file aside.
    followed.resize(followed.size() + 70 * 1024, 0xAB);
    WriteBytes(playerFile, followed);
    const ErrorLines errors;
    EXPECT_EQ(store.LoadPlayerData(), played);
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("pl.dat.bad")));

    // The second argument is text stored inside the record. It alone is as long as the size limit,
    // so with the bytes around it the record cannot end within the limit.
    const std::vector<uint8_t> endless = EncodeNrbf(played, std::string(kNrbfMaxBytes, 'L'));
    WriteBytes(playerFile, endless);
    EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
    // The copy holds the whole file, including the part beyond the limit that the reader refuses.
    EXPECT_EQ(ReadBytes(dir.File("pl.dat.bad")), endless);
}

// Each broken file gets a copy of its own, and a directory under a copy's name is passed by.
TEST_F(StoreFixture, EveryBrokenFileIsKeptUnderItsOwnNumberedName) {
    // Occupies the plain name with a directory, so the first copy has to take number 1.
    std::filesystem::create_directory(dir.File("pl.dat.bad"));
    const std::vector<std::vector<uint8_t>> broken{{'o', 'n', 'e'}, {'t', 'w', 'o'}, {3}};
    for (const auto& bad : broken) {
        WriteBytes(playerFile, bad);
        const ErrorLines errors;
        EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
        // Broken files are logged each time, unlike repeated save failures, because each line
        // stands for a different file set aside.
        EXPECT_EQ(errors.lines.size(), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("pl.dat.bad")));
    for (size_t i = 0; i < broken.size(); ++i) {
        // Numbers start at 1: broken[0] is in pl.dat.bad.1 and broken[2] in pl.dat.bad.3, so no
        // copy has overwritten an earlier one.
        const std::string copy = dir.File("pl.dat.bad." + std::to_string(i + 1));
        EXPECT_EQ(ReadBytes(copy), broken[i]) << copy;
    }
    EXPECT_EQ(store.PeekPlayerData(), PlayerData{});
}

TEST_F(StoreFixture, TheGameSceneIsTheNearestScreenShapeAndTheEarlierOnATie) {
    const struct {
        int width, height, scene;
    } cases[] = {
        {1080, 1920, 2}, {1080, 2160, 3}, {1080, 2220, 4}, {1080, 2280, 5}, {1080, 2400, 5},
        {768, 1024, 2},  {1920, 1080, 2}, {1000, 1882, 2}, {1000, 2001, 3}, {1, 1, 2},
    };
    // As width over height, 1000x1882 is 0.5314, slightly nearer to 9:16 (0.5625) than to 1:2
    // (0.5), so it gets scene 2, while 1000x2001 gets scene 3. Shapes beyond either end take the
    // end scene: 1080x2400 gets 5, and square or landscape screens get 2.
    for (const auto& c : cases) {
        engine::Screen::Set(c.width, c.height);
        // Only the first pass is a first run; the others show that later starts choose the scene
        // again.
        store.SetFirstData();
        EXPECT_EQ(store.GetInt(Settings::GAME_SCENE_INDEX), c.scene) << c.width << "x" << c.height;
    }
}

TEST_F(StoreFixture, FlagsAreIntegersAndOnlyOneIsTrue) {
    store.SetBool("flag", true);
    EXPECT_EQ(store.GetInt("flag"), 1);
    store.SetBool("flag", false);
    EXPECT_EQ(store.GetInt("flag"), 0);
    // Setting false stores a 0 and does not remove the key.
    EXPECT_TRUE(world.preferences().HasKey("flag"));
    // Any integer but 1 is false, unlike the C++ rule that non-zero is true.
    for (const int stored : {0, 2, -1, 11}) {
        store.SetInt("flag", stored);
        EXPECT_FALSE(store.GetBool("flag")) << stored;
    }
    EXPECT_FALSE(store.GetBool("never written"));
    // A text stored by another hand reads as the number it spells.
    const ErrorLines errors;
    // The text 1 spells the number one and so reads as true. The word true spells no number and
    // reads as false. Each of the two reads logs a line about the stored type.
    store.SetGeneral("text", "1");
    EXPECT_TRUE(store.GetBool("text"));
    store.SetGeneral("word", "true");
    EXPECT_FALSE(store.GetBool("word"));
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(StoreFixture, AResetKeepsTheHighScoreTheElectricBubblesAndTheRatingAnswersOnly) {
    store.SetFirstData();
    // The second value is the high score and the third the electric bubbles. The others are
    // non-zero so that clearing them can be seen.
    store.SavePlayerData({12, 48250, 3, 1, 2, 2, 5});
    store.SetInt(Settings::RATE_US_STATUS, 0);
    store.SetInt(Settings::IS_HELP_SCREEN_SHOWED, 1);
    store.SetInt(Settings::RATE_US_SHOW_POINTS_INDEX, 4);
    store.SetGeneral(Settings::GAME_OPEN_DATE, "2026-01-02 03:04:05");
    store.SetInt(Settings::IS_SOUND_ON, 0);
    store.SetInt(Settings::RATE_US_SHOW_TARGET_POINT, 25000);
    store.SetInt(Settings::FIRST_DAILY_GIFT, 1);
    store.SetInt(Settings::VERSION, 9);
    // Scene 4 does not fit the 9:16 screen, so the reset has to work the scene out again and
    // arrive at 2.
    store.SetInt(Settings::GAME_SCENE_INDEX, 4);

    EXPECT_TRUE(store.ResetGame());
    // Level 12 and the last four values go to 0, while 48250 and 3 are carried over.
    EXPECT_EQ(store.LoadPlayerData(), (PlayerData{0, 48250, 3, 0, 0, 0, 0}));
    EXPECT_EQ(store.GetInt(Settings::RATE_US_STATUS), 0);
    EXPECT_EQ(store.GetInt(Settings::IS_HELP_SCREEN_SHOWED), 1);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_SHOW_POINTS_INDEX), 4);
    EXPECT_EQ(store.GetGeneral(Settings::GAME_OPEN_DATE), "2026-01-02 03:04:05");
    // From here on the keys are back at their first-run values, whereas those checked above keep
    // what the player had.
    EXPECT_EQ(store.GetInt(Settings::IS_SOUND_ON), 1);
    EXPECT_EQ(store.GetInt(Settings::RATE_US_SHOW_TARGET_POINT), 1000);
    EXPECT_EQ(store.GetInt(Settings::FIRST_DAILY_GIFT), 0);
    EXPECT_EQ(store.GetInt(Settings::VERSION), 1);
    EXPECT_EQ(store.GetInt(Settings::GAME_SCENE_INDEX), 2);
    // The flag must end at 1, or the next start would be taken for a first run and turn the sound
    // on again.
    EXPECT_EQ(store.GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
}

TEST_F(StoreFixture, AResetWithoutAReadableRecordStillLeavesAFreshOne) {
    store.SetFirstData();
    // Two bytes that are not a record: there is no high score to carry over, so the result is all
    // zeros.
    WriteBytes(playerFile, {0x00, 0x01});
    const ErrorLines errors;
    store.ResetGame();
    EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
    // The bytes that could not be read are set aside, not dropped by the reset.
    EXPECT_TRUE(std::filesystem::exists(dir.File("pl.dat.bad")));
}

TEST_F(StoreFixture, AMissingFileIsLoggedAndGivesNoRecord) {
    const ErrorLines errors;
    // An absent file gives no record and stays absent, while a broken one gives a zero record and
    // is replaced.
    EXPECT_FALSE(store.LoadPlayerData());
    EXPECT_EQ(errors.lines, std::vector<std::string>{"File not found!"});
    EXPECT_FALSE(std::filesystem::exists(playerFile));
}

TEST_F(StoreFixture, AnUnreadableFileIsKeptAsideAndReplacedByAFreshRecord) {
    store.SavePlayerData({12, 48250, 3, 1, 0, 2, 5});
    const std::vector<uint8_t> sample = ReadBytes(playerFile);
    // Losing the last nine bytes leaves a valid start with no proper end.
    std::vector<uint8_t> truncated(sample.begin(), sample.end() - 9);
    // One byte over the limit, the smallest size the limit itself refuses.
    std::vector<uint8_t> oversized(kNrbfMaxBytes + 1, 0);
    const std::string text = R"({"CURRENT_LEVEL": 3})";
    const std::vector<uint8_t> foreign(text.begin(), text.end());
    std::vector<uint8_t> otherClass = EncodeNrbf(PlayerData{});
    const std::string className = "PlayerData";
    // Turns the class name into QlayerData at the same length, so the rest of the record stays
    // well formed and only the name is wrong. This relies on the encoder writing the name as plain
    // text.
    std::search(otherClass.begin(), otherClass.end(), className.begin(), className.end())[0] = 'Q';
    // The empty file belongs here: a file of no bytes counts as broken, not as absent.
    for (const auto& bad : {std::vector<uint8_t>{}, truncated, oversized, foreign, otherClass}) {
        SCOPED_TRACE(bad.size());
        // Frees the unnumbered name. Otherwise the second pass would put its copy under
        // pl.dat.bad.1 and the checks below would look at the wrong file.
        std::filesystem::remove(dir.File("pl.dat.bad"));
        WriteBytes(playerFile, bad);
        const ErrorLines errors;
        EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("kept aside as pl.dat.bad"), std::string::npos)
            << errors.lines[0];
        EXPECT_EQ(ReadBytes(dir.File("pl.dat.bad")), bad);
        EXPECT_EQ(ReadBytes(playerFile), EncodeNrbf(PlayerData{}));
    }
}

TEST_F(StoreFixture, ASaveErrorIsLoggedAndLeavesTheOldFile) {
    store.SavePlayerData({5, 10, 0, 0, 0, 0, 0});
    // Kept to prove that a failed save leaves the old record whole, neither cut short nor half
    // written.
    const std::vector<uint8_t> before = ReadBytes(playerFile);
    // Saves fail with an input/output error while this object lives; reading the file back below
    // still works.
    const FailingDisk disk(EIO);
    const ErrorLines errors;
    EXPECT_FALSE(store.SavePlayerData({6, 20, 0, 0, 0, 0, 0}));
    ASSERT_EQ(errors.lines.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(errors.lines[0].rfind("Save Error: ", 0), 0u) << errors.lines[0];
    EXPECT_EQ(ReadBytes(playerFile), before);
    // The reason is kept in a process-wide status, apart from the log line, where other code can
    // ask for it.
    EXPECT_EQ(SaveStatus::Instance().Reason(), "input/output error");
}

// The data directory stops taking files (here it is replaced by a plain file, which refuses
// writes even to root): every save fails, but the log says so once per kind of failure, and
// once more when saving works again.
TEST_F(StoreFixture, RepeatedSaveFailuresAreLoggedOncePerKindAndTheRecoveryOnce) {
    store.SavePlayerData({1, 0, 0, 0, 0, 0, 0});
    // The directory is moved, not deleted, so that it can come back with its first record.
    const std::string away = dir.path() + ".away";
    std::filesystem::rename(dir.path(), away);
    // With a plain file at the directory's path, no path below it can be opened or created.
    WriteBytes(dir.path(), {'x'});
    const ErrorLines errors;
    // Levels 2 to 10 make nine failed saves for the same reason, and they must give one line
    // between them.
    for (int level = 2; level < 11; ++level)
        store.SavePlayerData({level, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0].rfind("Save Error: ", 0), 0u) << errors.lines[0];
    std::filesystem::remove(dir.path());
    std::filesystem::rename(away, dir.path());
    // The first save that succeeds logs the recovery. The second adds nothing, which keeps the
    // total at two lines.
    store.SavePlayerData({11, 0, 0, 0, 0, 0, 0});
    store.SavePlayerData({12, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_NE(errors.lines[1].find("Saving works again"), std::string::npos) << errors.lines[1];
    EXPECT_EQ(store.PeekPlayerData(), (PlayerData{12, 0, 0, 0, 0, 0, 0}));
}

// With a full disk, a broken file is still kept aside, but the log does not claim a fresh
// record that could not be written.
TEST_F(StoreFixture, ABrokenFileOnAFullDiskIsNotSaidToBeReplaced) {
    WriteBytes(playerFile, {'n', 'o', 'p', 'e'});
    const FailingDisk disk(ENOSPC);
    const ErrorLines errors;
    // The game still gets a zero record to play with, although none could be stored.
    EXPECT_EQ(store.LoadPlayerData(), PlayerData{});
    // The order is fixed: first the failed save of the fresh record, then the line about the
    // broken file, which can only be worded once the save's result is known.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines[0].rfind("Save Error: ", 0), 0u) << errors.lines[0];
    EXPECT_EQ(errors.lines[1].find("replaced by a fresh record"), std::string::npos)
        << errors.lines[1];
    EXPECT_NE(errors.lines[1].find("could not be written"), std::string::npos) << errors.lines[1];
    EXPECT_EQ(ReadBytes(dir.File("pl.dat.bad")), (std::vector<uint8_t>{'n', 'o', 'p', 'e'}));
}

// A player file that is a link to a file elsewhere: saves are refused with a line and the
// reason kept for the notice; the link and the record it points at stay as they were.
TEST_F(StoreFixture, ALinkedPlayerFileIsNeitherReplacedNorWrittenThrough) {
    // The target is a valid record, so the refusal can only come from the link and not from what
    // it points at.
    const std::string target = dir.File("elsewhere.dat");
    WriteBytes(target, EncodeNrbf(PlayerData{7, 70, 0, 0, 0, 0, 0}));
    std::filesystem::create_symlink(target, playerFile);
    const ErrorLines errors;
    EXPECT_FALSE(store.SavePlayerData({8, 80, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(store.SavePlayerData({9, 90, 0, 0, 0, 0, 0}));
    // Both saves fail for the same reason and share one line, though each returns false.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("symbolic link"), std::string::npos) << errors.lines[0];
    EXPECT_EQ(SaveStatus::Instance().Reason(), "pl.dat is a link");
    // Two checks for two ways to go wrong: replacing the file would remove the link, and writing
    // through it would change the target.
    EXPECT_TRUE(std::filesystem::is_symlink(playerFile));
    EXPECT_EQ(ReadBytes(target), EncodeNrbf(PlayerData{7, 70, 0, 0, 0, 0, 0}));
}

TEST_F(StoreFixture, TheFileHoldsExactlyTheRecordEvenOverALongerOne) {
    // The 300 extra characters make the old file longer than the new one. Writing over it without
    // cutting it would leave a tail, which a load would not notice because the reader stops at the
    // record's end, so the bytes are compared.
    std::vector<uint8_t> longer = EncodeNrbf(PlayerData{}, std::string(300, 'L'));
    WriteBytes(playerFile, longer);
    // Seven different values, so two fields swapped on the way would show.
    const PlayerData data{1, 2, 3, 4, 5, 6, 7};
    store.SavePlayerData(data);
    EXPECT_EQ(ReadBytes(playerFile), EncodeNrbf(data));
    EXPECT_EQ(store.PeekPlayerData(), data);
}

TEST_F(StoreFixture, RecordFilesTakePlainNamesOnly) {
    // One leading slash is accepted and dropped: the file lands in the data directory as slot.dat.
    EXPECT_TRUE(store.SaveData(PlayerData{3, 0, 0, 0, 0, 0, 0}, "/slot.dat"));
    EXPECT_EQ(ReadBytes(dir.File("slot.dat")), EncodeNrbf(PlayerData{3, 0, 0, 0, 0, 0, 0}));
    const ErrorLines errors;
    for (const char* name : {"../escape.dat", "a/b.dat", "", "/", "..", "."})
        EXPECT_FALSE(store.SaveData(PlayerData{}, name)) << name;
    // Six names refused and six lines: each bad name is reported, even when it follows another.
    EXPECT_EQ(errors.lines.size(), 6u);
    // The first name would have led to the directory above the data directory.
    EXPECT_FALSE(std::filesystem::exists(dir.File("../escape.dat")));
}

TEST(SaveLoad, ThePlayerRecordSurvivesANewWorldOnTheSameDirectory) {
    TempDirectory dir;
    const PlayerData saved{4, 900, 2, 1, 0, 3, 1};
    {
        engine::World world;
        ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
        SaveLoad& store = StoreOf(world);
        store.SetFirstData();
        // The inner world ends right after this save, so whatever the second world finds must come
        // from disk.
        store.SavePlayerData(saved);
    }
    engine::World world;
    ASSERT_TRUE(world.application().UseDataDirectory(dir.path()));
    SaveLoad& store = StoreOf(world);
    // The set-up must see the stored flag and treat this as a later start, leaving the record
    // alone.
    store.SetFirstData();
    EXPECT_EQ(store.LoadPlayerData(), saved);
    EXPECT_EQ(store.GetInt(Settings::IS_FIRST_DATA_LOAD), 1);
}

TEST(SaveLoad, WithoutADataDirectoryTheFilesLiveInMemoryForTheWorld) {
    {
        engine::World world;
        const ErrorLines errors;
        SaveLoad& store = StoreOf(world);
        store.SetFirstData();
        store.SavePlayerData({2, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(store.PeekPlayerData(), (PlayerData{2, 0, 0, 0, 0, 0, 0}));
        // Having no data directory is a normal way to run, so neither the set-up nor the save logs
        // an error.
        EXPECT_TRUE(errors.lines.empty());
    }
    engine::World world;
    // A new world starts without a record, so files held in memory are not shared between worlds.
    EXPECT_FALSE(StoreOf(world).PeekPlayerData());
}

}  // namespace
}  // namespace twofold
