// The preference store: integers, floats and texts by key, kept in one JSON file.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/SaveFailures.h"

namespace engine {

class Preferences {
public:
    // The name of the store's file in the data directory.
    static constexpr const char* kFileName = "prefs.json";

    // A store held in memory only, until Open gives it a directory.
    Preferences();
    ~Preferences();

    // While a Batch lives its store's changes stay in memory; as the outermost one ends they
    // are written in one save, so keys that belong together never reach the file half done.
    class Batch {
    public:
        explicit Batch(Preferences& prefs);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& prefs_;
    };

    // Loads the store from the directory's file and writes every later change there. A file
    // whose text is not a store is kept aside as "prefs.json.bad" (numbered when that name
    // is taken) and the store starts empty. A file that cannot be opened or read, or something
    // other than a file in its place (a directory), is logged once and left alone: the store
    // lives in memory and is never saved over it.
    void Open(const std::string& directory);
    // The file the store is kept in; empty while it lives in memory only.
    const std::string& path() const { return path_; }

    // A missing key reads 0, 0.0 or empty text. A key holding another kind of value, as
    // another hand may have stored it, reads as what it plainly means (1.0 or "1" as the
    // integer 1, 3 as the text "3"), else as a missing key; it is logged once per key.
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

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
    // Saves at once, or when the open batches end.
    void SaveOrHold();
    // Logs, once per key, that the key holds a value of another kind than its reader wants.
    void SayOtherKind(const std::string& key, const std::string& held, const char* wanted,
                      const std::string& readAs) const;
    void Load();

    std::map<std::string, Value> values_;
    std::string path_;
    int openBatches_ = 0;
    bool heldChanges_ = false;
    mutable std::set<std::string> saidOtherKind_;
    // The text the file holds as far as the store knows: as read, or as last written.
    std::optional<std::string> fileText_;
    static constexpr const char* kSaveErrorPrefix = "could not save preferences: ";
    SaveFailures saveFailures_{kSaveErrorPrefix};
};

}  // namespace engine
