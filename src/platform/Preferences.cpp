// The preference store, rewritten atomically as one JSON file whenever a change alters it.
#include "platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

namespace {

// A float as the double with the shortest decimal form that reads back as the same float,
// so 0.1f is written and reported as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float value) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const int64_t n = value.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// A float number that a float holds: larger magnitudes would load as infinity.
bool FitsFloat(const nlohmann::json& value) {
    return value.is_number_float() &&
           std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const std::string& directory) {
    directory_ = directory;
    path_ = Files::Join(directory, kFileName);
    values_.clear();
    lostStoredFile_ = false;
    fileText_.reset();
    saveFailures_ = SaveFailures(kSaveErrorPrefix);
    Load();
}

template <class T>
T Preferences::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : T{};
}

int Preferences::GetInt(const std::string& key) const {
    return Get<int>(key);
}
float Preferences::GetFloat(const std::string& key) const {
    return Get<float>(key);
}
std::string Preferences::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    Save();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

nlohmann::json Preferences::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            out[key] = ShortestDouble(*f);
        else
            out[key] = std::get<std::string>(value);
    }
    return out;
}

void Preferences::Load() {
    if (path_.empty()) return;
    if (!Files::FileExists(path_)) {
        if (Files::PathExists(path_)) {
            Log::Error("preferences in " + path_ +
                       " cannot be read: it is not a file; keeping them in memory");
            path_.clear();
            lostStoredFile_ = true;
        }
        return;
    }
    std::string error;
    auto text = Files::ReadTextFile(path_, &error);
    nlohmann::json doc;
    if (text) doc = nlohmann::json::parse(*text, nullptr, false);
    if (!text || !doc.is_object()) {
        const std::string bad = Files::Join(directory_, kBadFileName);
        Files::Result kept = Files::RenameFile(path_, bad);
        Log::Error("preferences in " + path_ + " cannot be read" +
                   (error.empty() ? std::string() : " (" + error + ")") +
                   (kept.ok ? "; kept as " + bad : "; " + kept.error) + "; starting empty");
        lostStoredFile_ = true;
        return;
    }
    fileText_ = *text;
    for (const auto& [key, value] : doc.items()) {
        if (FitsInt(value))
            values_[key] = value.get<int>();
        else if (FitsFloat(value))
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            Log::Error("preference " + key + " in " + path_ + " has no usable value; ignored");
    }
}

void Preferences::Save() {
    if (path_.empty()) return;
    std::string text =
        ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (fileText_ == text) {
        saveFailures_.Settled();
        return;
    }
    const Files::Result written = Files::WriteFileAtomic(path_, std::string_view(text));
    saveFailures_.Record(path_, written);
    if (written.ok) fileText_ = std::move(text);
}

}  // namespace engine
