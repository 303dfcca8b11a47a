// Reading and writing the replay file.
#include "app/ReplayFile.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "app/Base64.h"
#include "app/BuildFingerprint.h"
#include "app/Version.h"

namespace twofold {

namespace {

using Json = nlohmann::ordered_json;
using Kind = engine::InputEvent::Kind;

// Turns a recorded game into lines of JSON and back. ReplayWriter puts down a start line, the step
// lines and an end line; ReadReplay takes them in that order and builds a Replay. EntryJson and
// EntryOf are the two halves of one entry format, so a change to a name, a length or the order of
// values has to be made in both. The reading helpers throw Damaged for bad content, and ReadReplay
// turns it into a ReplayRefused that says where.
constexpr int kFormat = 1;
// The highest key number EntryOf accepts. Keys are stored as their enum values, so renumbering
// engine::Key changes what a recorded number means.
constexpr int kLastKey = static_cast<int>(engine::Key::Other);

// The date as "YYYY-MM-DDTHH:MM:SS", which DateTime::ParseIso reads back.
std::string IsoText(const engine::DateTime& date) {
    std::string text = date.ToText();
    if (const auto space = text.find(' '); space != std::string::npos) text[space] = 'T';
    return text;
}

// Each entry becomes a list with its name first, for example ["down", 0, 12.5, 40.0] for a
// finger's id and position or ["screen", 800, 600].
Json EntryJson(const ReplayEntry& entry) {
    if (const auto* screen = std::get_if<ScreenChange>(&entry))
        return Json::array({"screen", screen->width, screen->height});
    if (std::holds_alternative<FullscreenToggle>(entry)) return Json::array({"fullscreen"});
    if (const auto* date = std::get_if<DateChange>(&entry))
        return Json::array({"date", IsoText(date->date)});
    // The other three alternatives have returned by now. A new one in ReplayEntry needs a branch
    // above, or std::get throws here.
    const auto& e = std::get<engine::InputEvent>(entry);
    const auto touch = [&e](const char* name) {
        return Json::array({name, e.fingerId, e.position.x, e.position.y});
    };
    switch (e.kind) {
        case Kind::TouchDown:
            return touch("down");
        case Kind::TouchMove:
            return touch("move");
        case Kind::TouchUp:
            return touch("up");
        case Kind::KeyDown:
            return Json::array({"key", static_cast<int>(e.key)});
        case Kind::KeyUp:
            return Json::array({"keyup", static_cast<int>(e.key)});
        case Kind::CancelAll:
            return Json::array({"cancel"});
        case Kind::Focus:
            return Json::array({"focus", e.on});
        case Kind::Background:
            return Json::array({"background", e.on});
        case Kind::Quitting:
            return Json::array({"quitting"});
    }
    // Reached only by a kind that the switch does not list; such an event is written as a cancel.
    return Json::array({"cancel"});
}

Json EntriesJson(const std::vector<ReplayEntry>& entries) {
    Json in = Json::array();
    for (const ReplayEntry& entry : entries)
        in.push_back(EntryJson(entry));
    return in;
}

// A line that does not hold what it must; the reader adds where.
struct Damaged {
    std::string why;
};

// The result refers into object, so object has to outlive it. The test comes first because
// operator[] on a const object requires the key to be there.
const Json& Member(const Json& object, const char* name) {
    if (!object.is_object() || !object.contains(name))
        throw Damaged{std::string("no \"") + name + "\""};
    return object[name];
}

int IntAt(const Json& array, size_t i) {
    if (i >= array.size() || !array[i].is_number_integer()) throw Damaged{"a number is missing"};
    const auto value = array[i].get<long long>();
    // The value is still a long long here, so the bound applies before it is narrowed to int. Both
    // limits are allowed: 1073741824 passes and 1073741825 does not.
    if (value < -(1ll << 30) || value > (1ll << 30)) throw Damaged{"a number is out of range"};
    return static_cast<int>(value);
}

float FloatAt(const Json& array, size_t i) {
    // Whole numbers count as well, so a position of 12 is read like 12.0.
    if (i >= array.size() || !array[i].is_number()) throw Damaged{"a position is missing"};
    return array[i].get<float>();
}

bool BoolAt(const Json& array, size_t i) {
    if (i >= array.size() || !array[i].is_boolean()) throw Damaged{"true or false is missing"};
    return array[i].get<bool>();
}

engine::DateTime DateOf(const Json& text) {
    if (!text.is_string()) throw Damaged{"a date is not text"};
    const auto date = engine::DateTime::ParseIso(text.get<std::string>());
    if (!date) throw Damaged{"'" + text.get<std::string>() + "' is not a date"};
    return *date;
}

ReplayEntry EntryOf(const Json& j) {
    if (!j.is_array() || j.empty() || !j[0].is_string()) throw Damaged{"an entry is not a list"};
    const std::string name = j[0].get<std::string>();
    // Each entry's length, its name included.
    static const std::map<std::string, size_t> kLengths = {
        {"down", 4},     {"move", 4},   {"up", 4},         {"key", 2},
        {"keyup", 2},    {"cancel", 1}, {"focus", 2},      {"background", 2},
        {"quitting", 1}, {"screen", 3}, {"fullscreen", 1}, {"date", 2}};
    const auto length = kLengths.find(name);
    if (length == kLengths.end()) throw Damaged{"unknown entry \"" + name + "\""};
    // The exact length is checked before any value is read; the date branch at the end relies on
    // it when it takes j[1] without a test of its own.
    if (j.size() != length->second)
        throw Damaged{"the entry \"" + name + "\" has the wrong length"};
    const auto touch = [&j](Kind kind) {
        return engine::InputEvent{
            .kind = kind, .fingerId = IntAt(j, 1), .position = {FloatAt(j, 2), FloatAt(j, 3)}};
    };
    const auto key = [&j](Kind kind) {
        const int number = IntAt(j, 1);
        // The range is tested before the cast, so no number outside 0 to kLastKey becomes a Key.
        if (number < 0 || number > kLastKey) throw Damaged{"no key has the number " + j[1].dump()};
        return engine::InputEvent{.kind = kind, .key = static_cast<engine::Key>(number)};
    };
    if (name == "down") return touch(Kind::TouchDown);
    if (name == "move") return touch(Kind::TouchMove);
    if (name == "up") return touch(Kind::TouchUp);
    if (name == "key") return key(Kind::KeyDown);
    if (name == "keyup") return key(Kind::KeyUp);
    if (name == "cancel") return engine::InputEvent{.kind = Kind::CancelAll};
    if (name == "focus") return engine::InputEvent{.kind = Kind::Focus, .on = BoolAt(j, 1)};
    if (name == "background")
        return engine::InputEvent{.kind = Kind::Background, .on = BoolAt(j, 1)};
    if (name == "quitting") return engine::InputEvent{.kind = Kind::Quitting};
    if (name == "screen") {
        const ScreenChange screen{IntAt(j, 1), IntAt(j, 2)};
        if (screen.width < 1 || screen.height < 1) throw Damaged{"a screen of no size"};
        return screen;
    }
    if (name == "fullscreen") return FullscreenToggle{};
    // Only "date" is left here, since names missing from kLengths were refused above. A name added
    // to kLengths without its own branch would be read as a date.
    return DateChange{DateOf(j[1])};
}

// The line's "in", if it has one.
std::vector<ReplayEntry> EntriesOf(const Json& line) {
    std::vector<ReplayEntry> entries;
    // EntriesJson's list is left out of the line when it is empty, so a missing "in" means no
    // entries and is no error.
    if (!line.contains("in")) return entries;
    if (!line["in"].is_array()) throw Damaged{"\"in\" is not a list"};
    for (const Json& entry : line["in"])
        entries.push_back(EntryOf(entry));
    return entries;
}

// A file name the data directory may hold: no path, nothing that leaves the directory.
bool IsPlainFileName(const std::string& name) {
    // The length 3 is given because the set holds a null character, at which a plain literal would
    // end. The names are later joined to the replay's directory, so a separator could lead out of
    // it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Fills everything but version and build, which ReadReplay sets once it has compared them. Any
// missing or wrong member throws Damaged.
ReplayStart StartOf(const Json& j) {
    ReplayStart start;
    const Json& seed = Member(j, "seed");
    // The parser marks whole numbers without a minus sign as unsigned, so -5 and 1.5 are refused
    // while the full unsigned 64-bit range is kept.
    if (!seed.is_number_unsigned()) throw Damaged{"the seed is not a number"};
    start.seed = seed.get<unsigned long long>();
    const Json& platform = Member(j, "platform");
    if (platform != "android" && platform != "desktop") throw Damaged{"unknown platform"};
    start.android = platform == "android";
    if (!Member(j, "network").is_boolean()) throw Damaged{"the network is not true or false"};
    start.network = j["network"].get<bool>();
    if (!Member(j, "fullscreen").is_boolean()) throw Damaged{"fullscreen is not true or false"};
    start.fullscreen = j["fullscreen"].get<bool>();
    const Json& screen = Member(j, "screen");
    if (!screen.is_array() || screen.size() != 2) throw Damaged{"the screen is not two numbers"};
    start.screen = {IntAt(screen, 0), IntAt(screen, 1)};
    if (start.screen.width < 1 || start.screen.height < 1) throw Damaged{"a screen of no size"};
    start.date = DateOf(Member(j, "date"));
    const Json& files = Member(j, "files");
    if (!files.is_object()) throw Damaged{"the files are not an object"};
    for (const auto& [name, text] : files.items()) {
        if (!IsPlainFileName(name)) throw Damaged{"the file name '" + name + "' is not plain"};
        // Text that does not decode and a value that is not text both give nullopt and share one
        // message.
        const auto bytes = text.is_string() ? DecodeBase64(text.get<std::string>()) : std::nullopt;
        if (!bytes) throw Damaged{"the file '" + name + "' is not base64"};
        start.files[name] = *bytes;
    }
    return start;
}

Json ParseLine(const std::string& line) {
    // Parsing without exceptions gives a discarded value for broken text, so bad JSON is reported
    // as Damaged like other bad content.
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw Damaged{"not a JSON object"};
    return j;
}

}  // namespace

Replay ReadReplay(std::istream& in, const std::string& version, const std::string& build) {
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    Replay replay;
    size_t number = 0;
    size_t at = 0;
    bool ended = false;
    try {
        while (at < text.size()) {
            // Counted before the line is looked at, so that a Damaged thrown from here on is
            // reported with this line's number, starting at 1.
            ++number;
            const size_t newline = text.find('\n', at);
            // Every line is written whole, its newline last: one without it was cut short.
            if (newline == std::string::npos) throw Damaged{"the line is cut short"};
            const Json j = ParseLine(text.substr(at, newline - at));
            // Moves past the newline. For "{}\n{}\n", six characters long, at goes 0, 3, 6, and
            // the loop ends without seeing an empty last line.
            at = newline + 1;
            if (number == 1) {
                // The checks go from the general to the particular: the kind of file, its format,
                // the version, the build. StartOf comes after them, so it reads only a line that
                // this build's own rules describe. These refusals are not Damaged and pass the
                // catch below unchanged.
                if (!j.contains("replay") || j["replay"] != "twofold")
                    throw ReplayRefused("is not a replay file");
                if (!j.contains("format") || j["format"] != kFormat)
                    throw ReplayRefused("is in a replay format this game does not read");
                if (!j.contains("version") || j["version"] != version) {
                    const std::string theirs =
                        j.contains("version") && j["version"].is_string() ? j["version"] : "?";
                    throw ReplayRefused("was recorded by version " + theirs + ", this is version " +
                                        version);
                }
                if (!j.contains("build") || j["build"] != build)
                    throw ReplayRefused(
                        "was recorded by a build that plays by other rules (its "
                        "fingerprint is not " +
                        build + ")");
                replay.start = StartOf(j);
                replay.start.version = version;
                replay.start.build = build;
                continue;
            }
            if (ended) throw Damaged{"a line follows the end"};
            if (j.contains("end")) {
                const Json& end = j["end"];
                // endStep is not set yet, so LastStep() is the last recorded step. After steps 3
                // and 7 an end of 7 or 9 is accepted and 6 is refused: the window may have run on
                // past the last step that has a line.
                if (!end.is_number_unsigned() || end.get<uint64_t>() < replay.LastStep())
                    throw Damaged{"the end comes before the last step"};
                const Json& dump = Member(j, "dump");
                if (!dump.is_string()) throw Damaged{"the dump is not text"};
                replay.endStep = end.get<uint64_t>();
                replay.afterLastStep = EntriesOf(j);
                replay.finalDump = dump.get<std::string>();
                ended = true;
                continue;
            }
            const Json& step = Member(j, "step");
            // Step numbers must rise but may skip: after 3, a 3 is refused and a 7 accepted. With
            // no steps yet LastStep() is 0, so the first must be at least 1.
            if (!step.is_number_unsigned() || step.get<uint64_t>() <= replay.LastStep())
                throw Damaged{"the step does not follow the one before"};
            replay.steps.push_back({step.get<uint64_t>(), EntriesOf(j)});
        }
        // No line was read at all. A file without an end line is accepted, and endStep and
        // finalDump then stay unset.
        if (number == 0) throw ReplayRefused("is empty");
    } catch (const Damaged& damaged) {
        // Damage in the first line more likely means a file of another kind, so the message gives
        // no line number.
        if (number == 1) throw ReplayRefused("is not a replay file (" + damaged.why + ")");
        throw ReplayRefused("is damaged at line " + std::to_string(number) + ": " + damaged.why);
    }
    return replay;
}

Replay ReadReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the replay '" + path + "'");
    try {
        return ReadReplay(in, VersionText(), BuildFingerprint());
    } catch (const ReplayRefused& refused) {
        // ReadReplay's messages begin with a verb so that the path fits in front, as in: the
        // replay 'a.txt' is empty.
        throw ReplayRefused("the replay '" + path + "' " + refused.what());
    }
}

// Mode "wb" empties a file that already exists at the path.
ReplayWriter::ReplayWriter(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (file_ == nullptr) throw std::runtime_error("cannot write the replay '" + path + "'");
}

ReplayWriter::~ReplayWriter() {
    // file_ is not null here: the constructor throws when the open fails, and then no destructor
    // runs.
    std::fclose(file_);
}

void ReplayWriter::WriteLine(const std::string& line) {
    // After the first failure nothing more is written, so no later line lands behind a
    // half-written one.
    if (!ok_) return;
    const std::string whole = line + '\n';
    // Flushing after each line hands it to the system at once, so the lines written so far survive
    // the game being killed.
    ok_ = std::fwrite(whole.data(), 1, whole.size(), file_) == whole.size() &&
          std::fflush(file_) == 0;
}

void ReplayWriter::WriteStart(const ReplayStart& start) {
    Json j;
    j["replay"] = "twofold";
    j["format"] = kFormat;
    j["version"] = start.version;
    j["build"] = start.build;
    j["seed"] = start.seed;
    j["platform"] = start.android ? "android" : "desktop";
    j["network"] = start.network;
    j["fullscreen"] = start.fullscreen;
    j["screen"] = Json::array({start.screen.width, start.screen.height});
    j["date"] = IsoText(start.date);
    Json files = Json::object();
    for (const auto& [name, bytes] : start.files)
        files[name] = EncodeBase64(bytes);
    j["files"] = files;
    WriteLine(j.dump());
}

void ReplayWriter::WriteStep(const ReplayStep& step) {
    Json j;
    j["step"] = step.step;
    if (!step.entries.empty()) j["in"] = EntriesJson(step.entries);
    WriteLine(j.dump());
}

// Here the step's number is the count of steps run, and its entries are what came after the last
// of them. ReadReplay refuses any line after this one.
void ReplayWriter::WriteEnd(const ReplayStep& afterLast, const std::string& dump) {
    Json j;
    j["end"] = afterLast.step;
    if (!afterLast.entries.empty()) j["in"] = EntriesJson(afterLast.entries);
    j["dump"] = dump;
    // With the replace handler, bytes in the dump that are not valid UTF-8 become replacement
    // characters; the default handler would throw and the end line would be lost.
    WriteLine(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace twofold
