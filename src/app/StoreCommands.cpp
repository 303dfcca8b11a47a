// Script commands for the stored state: the player record to start with and the local date.
#include <charconv>
#include <limits>
#include <set>

#include "app/HeadlessApp.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "persistence/PlayerData.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/World.h"

namespace twofold {

namespace {

// One NAME=V word of the player command, written into the record.
void SetPlayerMember(PlayerData& data, const std::string& word) {
    // The first '=' splits the word, so "A=1=2" has the name "A" and the text "1=2", which the
    // number check then rejects.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) throw ScriptError("player takes NAME=V, not '" + word + "'");
    const std::string name = word.substr(0, equals);
    const std::string text = word.substr(equals + 1);
    for (const auto& member : NrbfClass<PlayerData>::kMembers) {
        if (name != member.name) continue;
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be the number: "12x" stops early, an empty text or "+5" does not
        // parse, and 2147483648 is out of range. "-1" parses, so the sign needs its own test.
        if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
            throw ScriptError("player: " + name + " takes a whole number from 0 to " +
                              std::to_string(std::numeric_limits<int32_t>::max()) + ", not '" +
                              text + "'");
        }
        data.*member.field = value;
        return;
    }
    throw ScriptError("player: no member named '" + name + "'");
}

}  // namespace

void AddStoreCommands(ScriptRunner& runner) {
    using When = ScriptRunner::When;
    using Args = ScriptRunner::Args;

    // The handlers hold the runner by reference, so it must be alive whenever they run.
    runner.Add("player", When::BeforeStart, [&runner](const Args& a) {
        PlayerData data;
        std::set<std::string> named;
        for (size_t i = 1; i < a.size(); ++i) {
            // A word without '=' counts whole as its name here, and SetPlayerMember then rejects
            // it.
            if (!named.insert(a[i].substr(0, a[i].find('='))).second) {
                throw ScriptError("player: '" + a[i] + "' names a member twice");
            }
            SetPlayerMember(data, a[i]);
        }
        // Reached only when every word was accepted; a bad word throws first and leaves the app's
        // start record as it was. Members not named keep PlayerData's defaults.
        runner.app().SetStartPlayerData(data);
    });
    runner.Add("date", When::Any, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        const std::optional<engine::DateTime> date = engine::DateTime::ParseIso(a[1]);
        if (!date) {
            throw ScriptError("date takes a real moment as YYYY-MM-DDTHH:MM:SS, not '" + a[1] +
                              "'");
        }
        runner.app().world().application().SetDateOverride(*date);
    });
}

}  // namespace twofold
