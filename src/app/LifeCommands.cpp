// Script commands of the app's life and the keyboard: focus, background, foreground, key.
#include <array>
#include <string>
#include <utility>

#include "app/HeadlessApp.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "platform/Input.h"

namespace twofold {

namespace {

using Args = ScriptRunner::Args;
using When = ScriptRunner::When;
using engine::Key;

// The count in the type must match the list. A missing entry would leave a null name at the end,
// which KeyNamed would then compare and print.
constexpr std::array<std::pair<const char*, Key>, 15> kKeys{{
    {"escape", Key::Escape},
    {"back", Key::Back},
    {"f11", Key::F11},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"tab", Key::Tab},
    {"p", Key::P},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
}};

// Names must match exactly, in lower case: f11 is found, F11 is not.
Key KeyNamed(const std::string& name) {
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName) return key;
    }
    // Built only after the search has failed. The first name gets no blank before it, giving
    // "escape back f11" and so on, and a key added to the table appears here by itself.
    std::string names;
    for (const auto& entry : kKeys)
        names += std::string(names.empty() ? "" : " ") + entry.first;
    throw ScriptError("key " + name + ": no such key (keys: " + names + ")");
}

}  // namespace

void AddLifeCommands(ScriptRunner& runner) {
    runner.Add("focus", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // Any other word is refused here, so below, whatever is not gained can only be lost.
        if (a[1] != "lost" && a[1] != "gained") {
            throw ScriptError("focus takes lost or gained, not '" + a[1] + "'");
        }
        runner.app().SetFocus(a[1] == "gained");
    });
    runner.Add("background", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        // The app stays in the background while further commands run, until foreground is called.
        runner.app().SetInBackground(true);
    });
    runner.Add("foreground", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        runner.app().SetInBackground(false);
    });
    runner.Add("key", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // Looked up before any frame runs, so an unknown key changes nothing.
        const Key key = KeyNamed(a[1]);
        // F11 is the window's own key, as in the window: it switches fullscreen (headless, the
        // kept choice only) and reaches no game input.
        if (key == Key::F11) {
            runner.app().ToggleFullscreen();
        } else {
            runner.app().PressKey(key);
        }
    });
}

}  // namespace twofold
