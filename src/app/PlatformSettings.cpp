// The desktop's platform settings.
#include "app/PlatformSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace twofold {

namespace {

// Takes the platform, the network state and the service identifiers from a JSON file and puts them
// into effect on a world. Read starts from the defaults, which include the ServicesConfig in use,
// and replaces a value only when the file's one passes its check; a bad one is logged and the rest
// still counts. ApplyTo then sets the result on the shared ServicesConfig and on the world's
// Application. The two are separate so that a caller can change the settings in between, as the
// command line's options do.
void ReadIdentifier(const nlohmann::json& j, const char* key, std::string& into) {
    if (!j.contains(key)) return;
    if (j[key].is_string() && !j[key].get<std::string>().empty()) {
        into = j[key].get<std::string>();
    } else {
        engine::Log::Error(std::string("platform.json: '") + key + "' must be a non-empty text");
    }
}

// Whether text is an http or https address with something after the scheme and no spaces,
// control characters, quotes, backslashes or angle brackets.
bool IsWebAddress(const std::string& text) {
    // The cast matters where char is signed: the byte 0xC3 would be -61 and count as a control
    // character, but as unsigned it is 195 and passes.
    const bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f ||
               std::string_view("\"<>\\`").find(c) != std::string_view::npos;
    });
    if (!clean) return false;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (text.size() > scheme.size() && text.compare(0, scheme.size(), scheme) == 0) return true;
    }
    return false;
}

// The game's page is handed to the system's opener, so only a web address is taken: any other
// scheme (a file, a program's own handler) could make the rate button run something else.
void ReadPageAddress(const nlohmann::json& j, std::string& into) {
    if (!j.contains("pageUrl")) return;
    const std::string text = j["pageUrl"].is_string() ? j["pageUrl"].get<std::string>() : "";
    if (IsWebAddress(text)) {
        into = text;
    } else {
        engine::Log::Error("platform.json: 'pageUrl' must be an http:// or https:// address");
    }
}

}  // namespace

PlatformSettings PlatformSettings::Read(engine::World& world) {
    PlatformSettings settings;
    const std::string path = world.application().DataPath(kFileName);
    if (path.empty() || !engine::Files::FileExists(path)) return settings;
    // The last argument turns the parser's exceptions off; broken text comes back as a discarded
    // value, which the next check reports.
    const nlohmann::json j =
        nlohmann::json::parse(engine::Files::ReadTextFile(path).value_or(""), nullptr, false);
    // Valid JSON such as a list is refused too, because the lookups below go by key.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("platform.json is not a JSON object; it is ignored");
        return settings;
    }
    if (j.contains("platform")) {
        // A value that is not text and a name that is not known both end as nullopt, so one
        // message covers them.
        settings.platform = j["platform"].is_string()
                                ? engine::ParsePlatformName(j["platform"].get<std::string>())
                                : std::nullopt;
        if (!settings.platform) {
            engine::Log::Error("platform.json: 'platform' must be \"android\" or \"desktop\"");
        }
    }
    if (j.contains("network")) {
        if (j["network"].is_boolean()) {
            settings.network = j["network"].get<bool>();
        } else {
            engine::Log::Error("platform.json: 'network' must be true or false");
        }
    }
    ServicesConfig& config = settings.services;
    ReadIdentifier(j, "bannerAdUnitId", config.bannerAdUnitId);
    ReadIdentifier(j, "interstitialAdUnitId", config.interstitialAdUnitId);
    ReadIdentifier(j, "rewardedAdUnitId", config.rewardedAdUnitId);
    ReadIdentifier(j, "leaderboardId", config.leaderboardId);
    ReadIdentifier(j, "storeUrl", config.storeUrl);
    ReadPageAddress(j, config.pageUrl);
    return settings;
}

void PlatformSettings::ApplyTo(engine::World& world) const {
    ServicesConfig::Current() = services;
    engine::Application& app = world.application();
    if (platform) app.SetPlatform(*platform);
    // This asks whether a value was given, not what it is: a given false enters the block and sets
    // NotReachable.
    if (network) {
        app.SetInternetReachability(*network
                                        ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
}

}  // namespace twofold
