// The store's operations over the preference store and the data directory's files.
#include "persistence/SaveLoad.h"

#include <filesystem>

#include "persistence/AspectRatio.h"
#include "persistence/MemoryDataFiles.h"
#include "persistence/SaveStatus.h"
#include "persistence/Settings.h"
#include "persistence/UnreadableDataFiles.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/RateUsStatus.h"

namespace twofold {

namespace {

// Carries the store's calls down to two places: the preferences of the object's world, and record
// files in the data directory or, when that is empty, in a process-wide memory map. Record writes
// pass through WriteDataFile, which refuses a name noted as unreadable; ReadRecord sets and clears
// those notes, so a load decides whether later saves may go ahead. LoadPlayerData adds the
// recovery of a broken file, moving it away before a fresh record takes its place. First-run setup
// and reset are built from these pieces, with the record written before the preference batch ends.
bool IsPlainFileName(const std::string& name) {
    std::string_view plain = name;
    // Leading slashes are dropped first, so "/pl.dat" is judged as "pl.dat" and passes, while
    // "/a/b" still holds a slash and "//" ends up empty, and both are refused.
    while (!plain.empty() && plain.front() == '/')
        plain.remove_prefix(1);
    return !plain.empty() && plain != "." && plain != ".." &&
           plain.find('/') == std::string_view::npos && plain.find('\0') == std::string_view::npos;
}

// The name without the leading "/" that the store's paths are written with.
std::string PlainName(const std::string& name) {
    // Needs a name that IsPlainFileName accepts: for one made only of slashes the search gives
    // npos, and substr then throws.
    return name.substr(name.find_first_not_of('/'));
}

}  // namespace

engine::Preferences& SaveLoad::Prefs() {
    return world().preferences();
}

const std::string& SaveLoad::DataDirectory() {
    return world().application().dataDirectory();
}

std::string SaveLoad::GetGeneral(const std::string& description) {
    return Prefs().GetString(description);
}
void SaveLoad::SetGeneral(const std::string& description, const std::string& value) {
    Prefs().SetString(description, value);
}
int SaveLoad::GetInt(const std::string& description) {
    return Prefs().GetInt(description);
}
void SaveLoad::SetInt(const std::string& description, int value) {
    Prefs().SetInt(description, value);
}
float SaveLoad::GetFloat(const std::string& description) {
    return Prefs().GetFloat(description);
}
void SaveLoad::SetFloat(const std::string& description, float value) {
    Prefs().SetFloat(description, value);
}
void SaveLoad::SetBool(const std::string& name, bool booleanValue) {
    SetInt(name, booleanValue ? 1 : 0);
}
bool SaveLoad::GetBool(const std::string& name) {
    return GetInt(name) == 1;
}

// The caller has to keep the returned batch in a named variable, because the grouping lasts only
// as long as that object.
engine::Preferences::Batch SaveLoad::PreferenceBatch() {
    return engine::Preferences::Batch(Prefs());
}

bool SaveLoad::SavePlayerData(const PlayerData& playerData) {
    return SaveData(playerData, PLAYER_DATA_FILE);
}

std::optional<PlayerData> SaveLoad::LoadPlayerData() {
    const Read<PlayerData> read = ReadRecord<PlayerData>(PLAYER_DATA_FILE);
    // Only Broken goes on past the switch. Missing and NotReadable both give none, and
    // CanSavePlayerData tells a caller which of the two it was.
    switch (read.outcome) {
        case ReadOutcome::Read:
            return read.value;
        case ReadOutcome::Missing:
            engine::Log::Error("File not found!");
            return std::nullopt;
        case ReadOutcome::NotReadable:
            return std::nullopt;
        case ReadOutcome::Broken:
            break;
    }
    // Kept aside rather than lost, and replaced so that every scene finds a record.
    std::string whyNotKept;
    // Has to come before the fresh record is saved, since that save writes to the same name and
    // would replace the broken bytes.
    const std::optional<std::string> keptAs = KeepAside(PLAYER_DATA_FILE, &whyNotKept);
    if (!keptAs) {
        // ReadRecord cleared the note because the bytes could be read. Setting it again makes
        // WriteDataFile refuse this name, so the broken file that could not be moved is not
        // overwritten.
        NoteUnreadable(PLAYER_DATA_FILE,
                       read.error + ", and it cannot be kept aside: " + whyNotKept);
        return std::nullopt;
    }
    const PlayerData fresh;
    const bool replaced = SavePlayerData(fresh);
    engine::Log::Error(
        "The player file is unreadable (" + read.error + "); kept aside as " + *keptAs +
        (replaced ? " and replaced by a fresh record" : "; a fresh record could not be written"));
    // Returned even when its save failed, so the caller has a record to work with either way.
    return fresh;
}

std::optional<PlayerData> SaveLoad::PeekPlayerData() {
    // Goes round ReadRecord on purpose: that would change the unreadable note, and with it whether
    // saves are allowed.
    if (!DataFileExists(PLAYER_DATA_FILE)) return std::nullopt;
    const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(PLAYER_DATA_FILE, nullptr);
    return bytes ? DecodeNrbf<PlayerData>(*bytes, nullptr) : std::nullopt;
}

bool SaveLoad::CanSavePlayerData() {
    // Answers from the note left by the last load and does not look at the disk, so a file that
    // has become readable counts only after another load.
    return !IsUnreadable(PLAYER_DATA_FILE);
}

bool SaveLoad::ResetGame() {
    // Besides fetching the values to keep, this load refreshes the unreadable note that the save
    // below depends on. With an unreadable file the record here is none, and the refused save
    // stops zeros from replacing the real high score.
    const std::optional<PlayerData> before = LoadPlayerData();
    PlayerData after;
    if (before) {
        after.HIGH_SCORE = before->HIGH_SCORE;
        after.BONUS_BUBBLE = before->BONUS_BUBBLE;
    }
    // The final record first, in one save: a reset cut short at any point leaves the old
    // record or this one, and the first-run set-up below reads it rather than writing zeros.
    // A record that cannot be written (over a file that could not be read) resets nothing.
    if (!SavePlayerData(after)) return false;
    {
        // Spans all the steps below, so the cleared first-run flag and the defaults that follow it
        // are saved together.
        const engine::Preferences::Batch batch = PreferenceBatch();
        // Read before SetFirstData, which overwrites the rating status with REMIND_ME_LATER; it is
        // put back afterwards.
        const int rateUsStatus = GetInt(Settings::RATE_US_STATUS);
        // Without this, SetFirstData would return at its first-run check and leave the old sound,
        // rating and gift values in place.
        SetInt(Settings::IS_FIRST_DATA_LOAD, 0);
        SetFirstData();
        SetInt(Settings::RATE_US_STATUS, rateUsStatus);
    }
    return true;
}

void SaveLoad::SetFirstData() {
    const engine::Preferences::Batch batch = PreferenceBatch();
    SetDates();
    SetAspectRatio();
    SetInt(Settings::VERSION, 1);
    // What stands above runs at every call, what follows only on a first run or a reset. Any value
    // other than 1 counts as not yet set up.
    if (GetInt(Settings::IS_FIRST_DATA_LOAD) == 1) return;
    SetBool(Settings::IS_SOUND_ON, true);
    // A first-run flag that is lost, cut short or of another type says nothing about the
    // player file: one that is there holds the player's progress and is read, not replaced.
    if (DataFileExists(PLAYER_DATA_FILE))
        LoadPlayerData();
    else
        SavePlayerData(PlayerData{});
    SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::REMIND_ME_LATER));
    SetInt(Settings::RATE_US_SHOW_TARGET_POINT, GameConstants::RATE_US_SHOW_POINTS[0]);
    SetBool(Settings::FIRST_DAILY_GIFT, false);
    SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
}

void SaveLoad::SetDates() {
    // A stored date is never replaced, so it also survives ResetGame.
    if (!GetGeneral(Settings::GAME_OPEN_DATE).empty()) return;
    SetGeneral(Settings::GAME_OPEN_DATE, world().application().Now().ToText());
}

void SaveLoad::SetAspectRatio() {
    const engine::Application& app = world().application();
    SetInt(Settings::GAME_SCENE_INDEX,
           GameSceneIndexForScreen(app.screenWidth(), app.screenHeight()));
}

bool SaveLoad::WriteDataFile(const std::string& fileName, std::span<const uint8_t> bytes) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Error("Save Error: '" + fileName + "' is not a plain file name");
        return false;
    }
    // Said when the file could not be read; what it holds is kept.
    if (IsUnreadable(fileName)) return false;
    if (DataDirectory().empty()) {
        // The bytes are copied, as the span does not own them. The key has no leading slash, so
        // "/pl.dat" and "pl.dat" are one entry.
        MemoryDataFiles::Instance().files[PlainName(fileName)].assign(bytes.begin(), bytes.end());
        return true;
    }
    const std::string path = engine::Files::Join(DataDirectory(), fileName);
    const engine::Files::Result written = engine::Files::WriteFileAtomic(path, bytes);
    // Successes are recorded as well as failures, as the status has to describe saving as it
    // stands now.
    SaveStatus::Instance().dataFiles.Record(path, written);
    return written.ok;
}

std::optional<std::vector<uint8_t>> SaveLoad::ReadDataFile(const std::string& fileName,
                                                           std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<std::vector<uint8_t>> {
        // A null error pointer is allowed here; PeekPlayerData passes one because it has no use
        // for the reason.
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!IsPlainFileName(fileName)) return fail("'" + fileName + "' is not a plain file name");
    if (DataDirectory().empty()) {
        auto& files = MemoryDataFiles::Instance().files;
        const auto found = files.find(PlainName(fileName));
        if (found == files.end()) return fail("File not found!");
        return found->second;
    }
    // A record ends within the first bytes; whatever follows it is never read.
    return engine::Files::ReadFile(engine::Files::Join(DataDirectory(), fileName), error,
                                   kNrbfMaxBytes);
}

bool SaveLoad::DataFileExists(const std::string& fileName) {
    // A refused name counts as absent, so ReadRecord reports Missing for it and never reaches the
    // read.
    if (!IsPlainFileName(fileName)) return false;
    if (DataDirectory().empty())
        return MemoryDataFiles::Instance().files.count(PlainName(fileName)) > 0;
    return engine::Files::FileExists(engine::Files::Join(DataDirectory(), fileName));
}

void SaveLoad::NoteUnreadable(const std::string& fileName, const std::string& error) {
    // The insert succeeds only for a name not yet noted, which keeps repeated failed reads to one
    // log line until NoteReadable removes the name.
    if (!UnreadableDataFiles::Instance().names.insert(PlainName(fileName)).second) return;
    engine::Log::Error("The file " + PlainName(fileName) + " cannot be read (" + error +
                       "); it is left as it is, progress is kept in memory, and nothing is "
                       "saved to it until it can be read");
}

void SaveLoad::NoteReadable(const std::string& fileName) {
    if (IsPlainFileName(fileName)) UnreadableDataFiles::Instance().names.erase(PlainName(fileName));
}

bool SaveLoad::IsUnreadable(const std::string& fileName) {
    return IsPlainFileName(fileName) &&
           UnreadableDataFiles::Instance().names.count(PlainName(fileName)) > 0;
}

// Unlike in ReadDataFile, error must not be null: both failure paths write through it unchecked.
std::optional<std::string> SaveLoad::KeepAside(const std::string& fileName, std::string* error) {
    if (DataDirectory().empty()) {
        auto& files = MemoryDataFiles::Instance().files;
        // Taking the node out and giving it a new key moves the stored bytes without copying them,
        // and frees the old name at once.
        auto node = files.extract(PlainName(fileName));
        if (node.empty()) {
            *error = "it is gone";
            return std::nullopt;
        }
        // Tries "pl.dat.bad" first, then "pl.dat.bad.1", "pl.dat.bad.2" and so on, so files kept
        // earlier are not overwritten.
        std::string copy = PlainName(fileName) + ".bad";
        for (int n = 1; files.count(copy) > 0; ++n)
            copy = PlainName(fileName) + ".bad." + std::to_string(n);
        node.key() = copy;
        files.insert(std::move(node));
        return copy;
    }
    std::string keptAs;
    const engine::Files::Result moved =
        engine::Files::MoveAside(engine::Files::Join(DataDirectory(), fileName), &keptAs);
    if (!moved.ok) {
        *error = moved.error;
        return std::nullopt;
    }
    // Cut down to the bare file name, so both branches return the same form for the log.
    return std::filesystem::path(keptAs).filename().string();
}

}  // namespace twofold
