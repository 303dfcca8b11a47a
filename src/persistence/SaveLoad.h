// The one gateway to the player file and the preference store: typed preferences, lists as
// JSON, records in the serialized object format, first-run setup and progress reset.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/JSonList.h"
#include "persistence/NrbfClass.h"
#include "persistence/PlayerData.h"
#include "platform/Log.h"

namespace twofold {

class SaveLoad {
public:
    // The player file's name in the private data directory.
    static constexpr const char* PLAYER_DATA_FILE = "pl.dat";
    // Where an unreadable player file is kept aside.
    static constexpr const char* PLAYER_DATA_BAD_FILE = "pl.dat.bad";

    // The single instance, created on first use; it holds no state.
    static SaveLoad& GetInstance();
    static SaveLoad& Instance() { return GetInstance(); }

    // Preferences of the current world. A key never written reads 0 or empty text.
    std::string GetGeneral(const std::string& description);
    void SetGeneral(const std::string& description, const std::string& value);
    int GetInt(const std::string& description);
    void SetInt(const std::string& description, int value);
    float GetFloat(const std::string& description);
    void SetFloat(const std::string& description, float value);
    // Flags are integers: true is written as 1, and only 1 reads as true.
    void SetBool(const std::string& name, bool booleanValue);
    bool GetBool(const std::string& name);

    // A list kept as the JSON text of one key, wrapped in a JSonList.
    template <class T>
    void SetList(const std::string& description, const std::vector<T>& list) {
        SetGeneral(description, nlohmann::json(JSonList<T>{list}).dump());
    }
    // The stored list; empty when the key holds none or holds text that is not such a list.
    template <class T>
    std::vector<T> GetList(const std::string& description) {
        const std::string text = GetGeneral(description);
        if (text.empty()) return {};
        try {
            return nlohmann::json::parse(text).get<JSonList<T>>().list;
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("Cannot read the list " + description + ": " + e.what());
            return {};
        }
    }

    // Writes the record to "/pl.dat"; false when it could not, and the old file stays as it
    // was. The first error of each kind is logged as "Save Error: ..." (SaveStatus).
    bool SavePlayerData(const PlayerData& playerData);
    // The record in "/pl.dat"; none (logged "File not found!") when there is no file. A file
    // that cannot be read as a record is kept aside as "pl.dat.bad", logged, and replaced by a
    // fresh all-zero record, which is returned.
    std::optional<PlayerData> LoadPlayerData();
    // The record the file holds now, read without logging or changing anything; none when
    // there is no readable record.
    std::optional<PlayerData> PeekPlayerData();

    // Any record with an NrbfClass, in the same format, in the file "/" + fileName.
    template <class T>
    bool SaveData(const T& dataType, const std::string& fileName) {
        return WriteDataFile(fileName, EncodeNrbf(dataType));
    }
    // None when the file is missing (logged "File not found!") or does not hold a T (logged).
    template <class T>
    std::optional<T> LoadData(const std::string& fileName) {
        if (!DataFileExists(fileName)) {
            engine::Log::Error("File not found!");
            return std::nullopt;
        }
        std::string error;
        std::optional<T> value = ReadRecord<T>(fileName, &error);
        if (!value) engine::Log::Error("Cannot read " + fileName + ": " + error);
        return value;
    }

    // Deletes every preference key.
    void CLearAllData();
    // Resets the progress: level and bonus counts to 0 and the first-run preferences, keeping
    // the high score, the owned electric bubbles and the rating status.
    void ResetGame();
    // Run at every app start: the open date while none is stored, the game scene for the
    // screen, the version; on the first run also the sound, a zero record and the rating and
    // daily-gift defaults.
    void SetFirstData();
    void AllOpen();

private:
    SaveLoad() = default;

    void SetDates();
    void SetAspectRatio();

    // The file layer: the data directory, or memory when the app has none. Names are plain
    // file names; a name with a path separator or "." / ".." is refused.
    static bool WriteDataFile(const std::string& fileName, std::span<const uint8_t> bytes);
    // At most one byte more than a record can take; none with the reason in error.
    static std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& fileName,
                                                            std::string* error);
    static bool DataFileExists(const std::string& fileName);
    // The T that the file holds; none with the reason in error (when given).
    template <class T>
    static std::optional<T> ReadRecord(const std::string& fileName, std::string* error) {
        const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(fileName, error);
        return bytes ? DecodeNrbf<T>(*bytes, error) : std::nullopt;
    }
    static bool RenameDataFile(const std::string& from, const std::string& to);
};

}  // namespace twofold
