// The one gateway to the player file and the preference store: typed preferences, records in
// the serialized object format, first-run setup and progress reset. It lives on an object that
// survives scene loads, and scene builders hand it to the components that store anything.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/NrbfClass.h"
#include "persistence/PlayerData.h"
#include "platform/Component.h"
#include "platform/Preferences.h"

namespace twofold {

class SaveLoad : public engine::ComponentOf<SaveLoad> {
public:
    // The player file's name in the private data directory.
    static constexpr const char* PLAYER_DATA_FILE = "pl.dat";

    // Preferences of the store's world. A key never written reads 0 or empty text.
    std::string GetGeneral(const std::string& description);
    void SetGeneral(const std::string& description, const std::string& value);
    int GetInt(const std::string& description);
    void SetInt(const std::string& description, int value);
    float GetFloat(const std::string& description);
    void SetFloat(const std::string& description, float value);
    // Flags are integers: true is written as 1, and only 1 reads as true.
    void SetBool(const std::string& name, bool booleanValue);
    bool GetBool(const std::string& name);
    // The preference changes made while the batch lives reach the file in one save.
    [[nodiscard]] engine::Preferences::Batch PreferenceBatch();

    // Writes the record to "/pl.dat"; false when it could not, and the old file stays as it
    // was. The first error of each kind is logged as "Save Error: ..." (SaveStatus). Nothing
    // is written over a player file that could not be read.
    bool SavePlayerData(const PlayerData& playerData);
    // The record in "/pl.dat", read from the file's start; what follows the record is left
    // alone. None (logged "File not found!") when there is no file. A file whose bytes are no
    // record is kept aside under a name of its own ("pl.dat.bad", then numbered), logged, and
    // replaced by a fresh all-zero record, which is returned. A file that cannot be opened or
    // read is not broken: it is left as it is, said once, and never saved over until it can
    // be read; none is returned.
    std::optional<PlayerData> LoadPlayerData();
    // The record the file holds now, read without logging or changing anything; none when
    // there is no readable record.
    std::optional<PlayerData> PeekPlayerData();
    // False while a player file exists that could not be read, so nothing may be saved to it.
    bool CanSavePlayerData();

    // Any record with an NrbfClass, in the same format, in the file "/" + fileName.
    template <class T>
    bool SaveData(const T& dataType, const std::string& fileName) {
        return WriteDataFile(fileName, EncodeNrbf(dataType));
    }

    // Resets the progress: level and bonus counts to 0 and the first-run preferences, keeping
    // the high score, the owned electric bubbles and the rating status. The new record is
    // written first, in one save, then the preferences in one more. Nothing is reset while the
    // player file cannot be read. True when the progress was reset: the stored sound is on
    // again then, and the caller's music and sounds may follow it.
    bool ResetGame();
    // Run at every app start: the open date while none is stored, the game scene for the
    // screen, the version; on the first run also the sound, the rating and daily-gift defaults
    // and a zero record where there is no player file (one that is there is read, not
    // replaced). The preferences are written in one save, after the record.
    void SetFirstData();

private:
    void SetDates();
    void SetAspectRatio();
    engine::Preferences& Prefs();
    // Empty when the app has none: the files then live in memory.
    const std::string& DataDirectory();

    enum class ReadOutcome {
        Read,
        Missing,
        // There, but it could not be opened or read: not known to be broken.
        NotReadable,
        // Read, and its bytes are not the record.
        Broken,
    };
    template <class T>
    struct Read {
        std::optional<T> value;
        ReadOutcome outcome = ReadOutcome::Read;
        std::string error;
    };

    // The file layer: the data directory, or memory when the app has none. Names are plain
    // file names; a name with a path separator or "." / ".." is refused, and so is a file
    // that could not be read.
    bool WriteDataFile(const std::string& fileName, std::span<const uint8_t> bytes);
    // At most the bytes a record can take, from the file's start; none with the reason in
    // error.
    std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& fileName,
                                                     std::string* error);
    bool DataFileExists(const std::string& fileName);
    // The T that the file holds. A file that cannot be read is noted (logged once) so that
    // nothing is written over it, and one that was read is no longer noted.
    template <class T>
    Read<T> ReadRecord(const std::string& fileName) {
        Read<T> read;
        if (!DataFileExists(fileName)) {
            NoteReadable(fileName);
            read.outcome = ReadOutcome::Missing;
            return read;
        }
        const std::optional<std::vector<uint8_t>> bytes = ReadDataFile(fileName, &read.error);
        if (!bytes) {
            NoteUnreadable(fileName, read.error);
            read.outcome = ReadOutcome::NotReadable;
            return read;
        }
        NoteReadable(fileName);
        read.value = DecodeNrbf<T>(*bytes, &read.error);
        if (!read.value) read.outcome = ReadOutcome::Broken;
        return read;
    }
    static void NoteUnreadable(const std::string& fileName, const std::string& error);
    static void NoteReadable(const std::string& fileName);
    static bool IsUnreadable(const std::string& fileName);
    // Moves a broken file out of the way under a name of its own; none when it cannot be.
    std::optional<std::string> KeepAside(const std::string& fileName, std::string* error);
};

}  // namespace twofold
