// The store's operations over the preference store and the data directory's files.
#include "persistence/SaveLoad.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "merge/SoundControl.h"
#include "persistence/AspectRatio.h"
#include "persistence/MemoryDataFiles.h"
#include "persistence/SaveStatus.h"
#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/RateUsStatus.h"

namespace twofold {

namespace {

engine::Preferences& Prefs() {
    return engine::World::Current().preferences();
}

const std::string& DataDirectory() {
    return engine::World::Current().application().dataDirectory();
}

bool IsPlainFileName(const std::string& name) {
    std::string_view plain = name;
    while (!plain.empty() && plain.front() == '/')
        plain.remove_prefix(1);
    return !plain.empty() && plain != "." && plain != ".." &&
           plain.find('/') == std::string_view::npos && plain.find('\0') == std::string_view::npos;
}

// The name without the leading "/" that the store's paths are written with.
std::string PlainName(const std::string& name) {
    return name.substr(name.find_first_not_of('/'));
}

}  // namespace

SaveLoad& SaveLoad::GetInstance() {
    static SaveLoad instance;
    return instance;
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

bool SaveLoad::SavePlayerData(const PlayerData& playerData) {
    return SaveData(playerData, PLAYER_DATA_FILE);
}

std::optional<PlayerData> SaveLoad::LoadPlayerData() {
    if (!DataFileExists(PLAYER_DATA_FILE)) {
        engine::Log::Error("File not found!");
        return std::nullopt;
    }
    std::string error;
    std::optional<PlayerData> data = ReadRecord<PlayerData>(PLAYER_DATA_FILE, &error);
    if (data) return data;
    // Kept aside rather than lost, and replaced so that every scene finds a record.
    const bool keptAside = RenameDataFile(PLAYER_DATA_FILE, PLAYER_DATA_BAD_FILE);
    const PlayerData fresh;
    const bool replaced = SavePlayerData(fresh);
    engine::Log::Error(
        std::string("The player file is unreadable (") + error + "); " +
        (keptAside ? "kept aside as pl.dat.bad" : "it could not be kept aside") +
        (replaced ? " and replaced by a fresh record" : "; a fresh record could not be written"));
    return fresh;
}

std::optional<PlayerData> SaveLoad::PeekPlayerData() {
    if (!DataFileExists(PLAYER_DATA_FILE)) return std::nullopt;
    return ReadRecord<PlayerData>(PLAYER_DATA_FILE, nullptr);
}

void SaveLoad::CLearAllData() {
    Prefs().DeleteAll();
}

void SaveLoad::ResetGame() {
    const std::optional<PlayerData> before = LoadPlayerData();
    const int rateUsStatus = GetInt(Settings::RATE_US_STATUS);
    SetInt(Settings::IS_FIRST_DATA_LOAD, 0);
    SetFirstData();
    // The fresh record with what survives a reset, built here rather than read back, so that
    // a failed write of the zero record cannot bring the old progress back.
    PlayerData after;
    if (before) {
        after.HIGH_SCORE = before->HIGH_SCORE;
        after.BONUS_BUBBLE = before->BONUS_BUBBLE;
    }
    SavePlayerData(after);
    SetInt(Settings::RATE_US_STATUS, rateUsStatus);
    // The setup turned sound on; the music follows.
    if (SoundControl* sound = SoundControl::Instance()) sound->SetMusic();
}

void SaveLoad::SetFirstData() {
    SetDates();
    SetAspectRatio();
    SetInt(Settings::VERSION, 1);
    if (GetInt(Settings::IS_FIRST_DATA_LOAD) == 1) return;
    SetBool(Settings::IS_SOUND_ON, true);
    // Preferences that could not be read say nothing about the player file: a readable one
    // holds the player's progress and stays, rather than being replaced by a zero record.
    if (!Prefs().lostStoredFile() || !PeekPlayerData()) SavePlayerData(PlayerData{});
    SetInt(Settings::RATE_US_STATUS, static_cast<int>(RateUsStatus::REMIND_ME_LATER));
    SetInt(Settings::RATE_US_SHOW_TARGET_POINT, GameConstants::RATE_US_SHOW_POINTS[0]);
    SetBool(Settings::FIRST_DAILY_GIFT, false);
    SetInt(Settings::IS_FIRST_DATA_LOAD, 1);
}

void SaveLoad::AllOpen() {}

void SaveLoad::SetDates() {
    if (!GetGeneral(Settings::GAME_OPEN_DATE).empty()) return;
    SetGeneral(Settings::GAME_OPEN_DATE, engine::World::Current().application().Now().ToText());
}

void SaveLoad::SetAspectRatio() {
    const engine::Application& app = engine::World::Current().application();
    SetInt(Settings::GAME_SCENE_INDEX,
           GameSceneIndexForScreen(app.screenWidth(), app.screenHeight()));
}

bool SaveLoad::WriteDataFile(const std::string& fileName, std::span<const uint8_t> bytes) {
    if (!IsPlainFileName(fileName)) {
        engine::Log::Error("Save Error: '" + fileName + "' is not a plain file name");
        return false;
    }
    if (DataDirectory().empty()) {
        MemoryDataFiles::Instance().files[PlainName(fileName)].assign(bytes.begin(), bytes.end());
        return true;
    }
    const std::string path = engine::Files::Join(DataDirectory(), fileName);
    const engine::Files::Result written = engine::Files::WriteFileAtomic(path, bytes);
    SaveStatus::Instance().dataFiles.Record(path, written);
    return written.ok;
}

std::optional<std::vector<uint8_t>> SaveLoad::ReadDataFile(const std::string& fileName,
                                                           std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<std::vector<uint8_t>> {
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
    // One byte more than a record can take is enough to refuse an oversized file.
    const std::string path = engine::Files::Join(DataDirectory(), fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path);
    std::vector<uint8_t> bytes(kNrbfMaxBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return fail("cannot read " + path);
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool SaveLoad::DataFileExists(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return false;
    if (DataDirectory().empty())
        return MemoryDataFiles::Instance().files.count(PlainName(fileName)) > 0;
    return engine::Files::FileExists(engine::Files::Join(DataDirectory(), fileName));
}

bool SaveLoad::RenameDataFile(const std::string& from, const std::string& to) {
    if (!IsPlainFileName(from) || !IsPlainFileName(to)) return false;
    if (DataDirectory().empty()) {
        auto& files = MemoryDataFiles::Instance().files;
        auto node = files.extract(PlainName(from));
        if (node.empty()) return false;
        node.key() = PlainName(to);
        files.insert_or_assign(node.key(), std::move(node.mapped()));
        return true;
    }
    return engine::Files::RenameFile(engine::Files::Join(DataDirectory(), from),
                                     engine::Files::Join(DataDirectory(), to))
        .ok;
}

}  // namespace twofold
