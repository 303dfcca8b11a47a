// The script mode's line reader, argument checks, exit codes and the basic commands.
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/HeadlessApp.h"
#include "app/ScriptCommands.h"
#include "platform/Application.h"

namespace twofold {

// Turns script text into calls on the app. Run takes lines through ReadLine, which splits them
// into words and skips empty ones, and RunLine looks up the first word in commands_, checks it
// against the app's started state and calls its function. Those functions check their words with
// the Expect and Arg helpers, whose ScriptError travels back to Run and becomes an exit code. The
// first failure ends the script.
std::vector<std::string> SplitScriptLine(const std::string& line) {
    const std::string code = line.substr(0, line.find('#'));
    std::istringstream in(code);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// args[0] is the command's own name, so a command with one argument has two words, and the message
// subtracts the name again.
void ExpectArgs(const ScriptRunner::Args& args, size_t count) {
    if (args.size() != count + 1) {
        throw ScriptError("'" + args[0] + "' takes " + std::to_string(count) + " argument" +
                          (count == 1 ? "" : "s") + ", got " + std::to_string(args.size() - 1));
    }
}

// The lead byte gives the length and the smallest code point that needs it, and each later byte
// adds six bits. C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9, which is valid. C0 80 comes
// to 0, below the minimum of 0x80 for two bytes, and is refused as overlong.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned int min = 0;
        unsigned int code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // Checked before the loop, so a sequence cut off at the end of the text is never read past
        // it.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

const std::string& ArgText(const ScriptRunner::Args& args, size_t i) {
    const std::string& text = args.at(i);
    if (!IsValidUtf8(text))
        throw ScriptError("argument " + std::to_string(i) + " is not UTF-8 text");
    return text;
}

int ArgInt(const ScriptRunner::Args& args, size_t i, int min, int max) {
    const std::string& text = args.at(i);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up: "12x" stops at the x and is refused. A number too large for
    // int sets ec and gets the same message.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        throw ScriptError("'" + text + "' is not a whole number");
    }
    if (value < min || value > max) {
        throw ScriptError(text + " is outside " + std::to_string(min) + " to " +
                          std::to_string(max));
    }
    return value;
}

double ArgNumber(const ScriptRunner::Args& args, size_t i, double min, double max) {
    const std::string& text = args.at(i);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", and a NaN would pass the range test below because
    // both comparisons are false.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
        throw ScriptError("'" + text + "' is not a number");
    }
    if (value < min || value > max) throw ScriptError(text + " is out of range");
    return value;
}

ScriptRunner::ScriptRunner(HeadlessApp& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {
    Add("quit", When::Any, [this](const Args& a) {
        ExpectArgs(a, 0);
        quit_ = true;
    });
    AddBasicCommands(*this);
    AddGameCommands(*this);
    AddStoreCommands(*this);
    AddServiceCommands(*this);
    AddLifeCommands(*this);
    AddAutoplayCommands(*this);
}

void ScriptRunner::Add(const std::string& name, When when, std::function<void(const Args&)> run) {
    // Adding a name that is already there replaces the earlier command.
    commands_[name] = Command{when, std::move(run)};
}

void ScriptRunner::Print(const std::string& jsonLine) {
    out_ << jsonLine << '\n' << std::flush;
}

void ScriptRunner::RunLine(const Args& words) {
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) throw ScriptError("unknown command '" + words[0] + "'");
    const Command& command = it->second;
    if (command.when == When::BeforeStart && app_.started()) {
        throw ScriptError("'" + words[0] + "' must come before start");
    }
    // Starts the app on demand, so a script may leave out an explicit start before such a command.
    if (command.when == When::AfterStart) app_.EnsureStarted();
    command.run(words);
}

// Run and commands that span lines both read here, so lineNumber_ stays right. An error inside
// such a command names the last line read, not the one it began on.
std::optional<ScriptRunner::Args> ScriptRunner::ReadLine() {
    std::string line;
    while (script_ != nullptr && std::getline(*script_, line)) {
        ++lineNumber_;
        Args words = SplitScriptLine(line);
        if (!words.empty()) return words;
    }
    return std::nullopt;
}

int ScriptRunner::Run(std::istream& script) {
    script_ = &script;
    lineNumber_ = 0;
    while (!quit_) {
        const std::optional<Args> words = ReadLine();
        if (!words) break;
        try {
            // The quit request is looked at after each command, so the lines that follow one are
            // not run and the exit code is still 0.
            RunLine(*words);
            // The player quit the app (the menu's quit question): it ends as a window does.
            if (app_.QuitRequested()) {
                app_.world().application().NotifyQuitting();
                break;
            }
        } catch (const ScriptError& e) {
            err_ << "script line " << lineNumber_ << ": " << e.what() << '\n';
            return 2;
        } catch (const SettleTimeout& e) {
            err_ << "script line " << lineNumber_ << ": " << e.what() << '\n';
            return 3;
        } catch (const std::exception& e) {
            err_ << "script line " << lineNumber_ << ": failed: " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace twofold
