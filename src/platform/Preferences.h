// The preference store: integers, floats and texts by key, kept in one JSON file.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/SaveFailures.h"

namespace engine {

class Preferences {
public:
    // The name of the store's file in the data directory.
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBadFileName = "prefs.json.bad";

    // A store held in memory only, until Open gives it a directory.
    Preferences();
    ~Preferences();

    // Loads the store from the directory's file and writes every later change there. A file
    // that cannot be read as a store is kept aside under kBadFileName and the store starts
    // empty; something other than a file in its place (a directory) is logged, left alone,
    // and the store lives in memory.
    void Open(const std::string& directory);
    // The file the store is kept in; empty while it lives in memory only.
    const std::string& path() const { return path_; }
    // Whether Open found something in the file's place that it could not read, so the store
    // started without what was kept before.
    bool lostStoredFile() const { return lostStoredFile_; }

    // A missing key, or a key holding another kind of value, reads 0, 0.0 or empty text.
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file unless the file already holds exactly these bytes. Every
    // change calls it; called again (at a pause, before the background, at the end) it writes
    // what a failed write left unsaved.
    void Save();
    // Why the store could not be written the last time it tried; empty while it saves.
    const std::string& saveFailure() const { return saveFailures_.reason(); }

    // Every key in order with its value: integers and floats as numbers, texts as strings.
    nlohmann::json ToJson() const;
    std::vector<std::string> Keys() const;

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Load();

    std::map<std::string, Value> values_;
    std::string directory_;
    std::string path_;
    bool lostStoredFile_ = false;
    // The text the file holds as far as the store knows: as read, or as last written.
    std::optional<std::string> fileText_;
    static constexpr const char* kSaveErrorPrefix = "could not save preferences: ";
    SaveFailures saveFailures_{kSaveErrorPrefix};
};

}  // namespace engine
