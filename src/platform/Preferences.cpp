// The preference store, rewritten atomically as one JSON file on every change or batch of
// changes, and read back with some tolerance for values another hand stored.
#include "platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "platform/Files.h"
#include "platform/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// A float as the double with the shortest decimal form that reads back as the same float,
// so 0.1f is written and reported as 0.1 rather than 0.10000000149011612.
std::string FloatText(float value) {
    // The shortest form that reads back as the same float takes far fewer than 64 characters, so
    // the conversion cannot run out of room and its error code is not looked at.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

double ShortestDouble(float value) {
    return std::strtod(FloatText(value).c_str(), nullptr);
}

bool FitsInt(const nlohmann::json& value) {
    // The JSON library keeps non-negative integers as unsigned 64-bit, and they are compared as
    // such first: 18446744073709551615 taken as int64_t would turn into -1 and pass the range
    // check below.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const int64_t n = value.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// A float number that a float holds: larger magnitudes would load as infinity.
bool FitsFloat(const nlohmann::json& value) {
    // An integer literal too large for an int does not count as a float here, so 3000000000 ends
    // as unusable in Load while 3000000000.0 loads.
    return value.is_number_float() &&
           std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// A whole float within the integers' range is that integer.
std::optional<int> IntOfFloat(float value) {
    // Infinity equals its own truncation, so only the isfinite test stops it.
    if (!std::isfinite(value) || value != std::trunc(value)) return std::nullopt;
    // The upper bound is exclusive because the largest int, 2147483647, has no exact float; the
    // nearest is 2147483648, and casting that to int would be undefined. The lower bound is
    // exactly the smallest int and may pass.
    if (value < -2147483648.0f || value >= 2147483648.0f) return std::nullopt;
    return static_cast<int>(value);
}

// A text that is wholly one finite number.
std::optional<float> FloatOfText(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to end at the text's end rejects "1.5x". from_chars also accepts "inf"
    // and "nan", hence the last test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The integer parse goes first because it is exact: "16777217" read through a float would become
// 16777216. The float path then serves texts such as "1.0" or "1e3", which give 1 and 1000, while
// "1.5" gives nothing.
std::optional<int> IntOfText(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    const std::optional<float> number = FloatOfText(text);
    return number ? IntOfFloat(*number) : std::nullopt;
}

// What a value of another kind plainly means as a T, if anything.
template <class T>
std::optional<T> ReadAs(const Value& value) {
    // T's own kind is not tried, since Get has already returned such a value; only then would the
    // final nullopt be reached. Every int and float has a text, so a reader wanting text gets one
    // from either.
    if constexpr (std::is_same_v<T, int>) {
        if (const float* f = std::get_if<float>(&value)) return IntOfFloat(*f);
        if (const std::string* t = std::get_if<std::string>(&value)) return IntOfText(*t);
    } else if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
        if (const std::string* t = std::get_if<std::string>(&value)) return FloatOfText(*t);
    } else {
        if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
        if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
    }
    return std::nullopt;
}

template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, int>) return "an integer";
    if constexpr (std::is_same_v<T, float>) return "a float";
    return "a text";
}

// A value as the store's file writes it: a whole float keeps its point (1.0).
std::string Held(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        // The shortest text of 1.0f is "1", which gains ".0"; "1e+10" already shows that it is a
        // float, and "inf" must not become "inf.0".
        const std::string text = FloatText(*f);
        return std::isfinite(*f) && text.find_first_of(".e") == std::string::npos ? text + ".0"
                                                                                  : text;
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Preferences::Batch::Batch(Preferences& prefs) : prefs_(prefs) {
    ++prefs_.openBatches_;
}

Preferences::Batch::~Batch() {
    // With nested batches only the last to end gets past the count, and it saves only if something
    // was changed meanwhile. The store must outlive its batches, as this writes through the
    // reference.
    if (--prefs_.openBatches_ > 0 || !prefs_.heldChanges_) return;
    prefs_.heldChanges_ = false;
    prefs_.Save();
}

void Preferences::Open(const std::string& directory) {
    path_ = Files::Join(directory, kFileName);
    values_.clear();
    saidOtherKind_.clear();
    // Without this reset, a store whose text happened to equal the previous directory's file would
    // be taken as already written and never reach the new one.
    fileText_.reset();
    saveFailures_ = SaveFailures(kSaveErrorPrefix);
    Load();
}

// A converted value is returned but not stored back, so reading never changes the kind in the
// store or in the file. A float 1.5 read as an integer has no plain meaning: it is logged as
// "unset" and reads 0.
template <class T>
T Preferences::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    const std::optional<T> read = ReadAs<T>(it->second);
    SayOtherKind(key, Held(it->second), KindName<T>(), read ? Held(Value(*read)) : "unset");
    return read.value_or(T{});
}

void Preferences::SayOtherKind(const std::string& key, const std::string& held, const char* wanted,
                               const std::string& readAs) const {
    // insert reports false for a key already in the set. Only Open clears the set, so a flag
    // reported during Load has used up its key's one message, even if a getter later wants another
    // kind.
    if (!saidOtherKind_.insert(key).second) return;
    Log::Error("preference " + key + " holds " + held + ", not " + wanted + "; read as " + readAs);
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
    // The new value replaces the old one whatever its kind. Setting an equal value still goes on
    // to Save, where the comparison with the file's text avoids the write.
    values_[key] = std::move(value);
    SaveOrHold();
}

void Preferences::SaveOrHold() {
    if (openBatches_ > 0)
        heldChanges_ = true;
    else
        Save();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a missing key changes nothing and so triggers no save.
    if (values_.erase(key) != 0) SaveOrHold();
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

nlohmann::json Preferences::ToJson() const {
    // A default json value is null, which an empty store would then write; Load accepts only an
    // object and would treat that file as damaged.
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
    // What cannot be opened or read is not known to be damaged: it stays as it is, and the
    // store lives in memory so that nothing is saved over it.
    const auto keepInMemory = [this](const std::string& why) {
        Log::Error("preferences in " + path_ + " cannot be read (" + why +
                   "); the file is left as it is and the settings are kept in memory");
        // An empty path_ is what makes Save do nothing. It is cleared last because the message
        // above still names the file.
        path_.clear();
    };
    if (!Files::FileExists(path_)) {
        if (Files::PathExists(path_)) keepInMemory("it is not a file");
        // A missing file is an ordinary first start: path_ stays and fileText_ is unset, so the
        // first Save creates the file.
        return;
    }
    std::string error;
    const std::optional<std::string> text = Files::ReadTextFile(path_, &error);
    if (!text) {
        keepInMemory(error);
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is no object
    // either. The one test below therefore catches broken text, an empty file and valid JSON of
    // another shape, such as a list.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        std::string keptAs;
        const Files::Result kept = Files::MoveAside(path_, &keptAs);
        // If the damaged file cannot be moved away, keeping path_ would let the next change
        // overwrite it.
        if (!kept.ok) {
            keepInMemory("its text is damaged, and " + kept.error);
            return;
        }
        Log::Error("preferences in " + path_ + " cannot be read: the text is damaged; kept as " +
                   keptAs + "; starting empty");
        return;
    }
    // This is the text as read, not as ToJson would write it, so a file with other spacing or a
    // true turned into 1 differs from the store's own text and is rewritten at the next Save.
    fileText_ = *text;
    for (const auto& [key, value] : doc.items()) {
        if (FitsInt(value)) {
            values_[key] = value.get<int>();
        } else if (value.is_boolean()) {
            // Flags are integers; a true or false stored by another hand means 1 or 0.
            values_[key] = value.get<bool>() ? 1 : 0;
            SayOtherKind(key, value.dump(), "a number", value.get<bool>() ? "1" : "0");
        } else if (FitsFloat(value)) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::Error("preference " + key + " in " + path_ + " has no usable value; ignored");
        }
    }
}

void Preferences::Save() {
    if (path_.empty()) return;
    // Keys come out sorted, so equal contents give equal text and the comparison below works. The
    // replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    std::string text =
        ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // An unset fileText_ equals no text. This branch is also taken when a change that failed to
    // save has been undone, leaving nothing unsaved.
    if (fileText_ == text) {
        saveFailures_.Settled();
        return;
    }
    const Files::Result written = Files::WriteFileAtomic(path_, std::string_view(text));
    saveFailures_.Record(path_, written);
    // After a failure the old text stays, so the next Save finds a difference and tries again even
    // without a new change.
    if (written.ok) fileText_ = std::move(text);
}

}  // namespace engine
