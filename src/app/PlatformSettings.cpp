// The desktop's platform settings.
#include "app/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace twofold {

namespace {

void ReadIdentifier(const nlohmann::json& j, const char* key, std::string& into) {
    if (!j.contains(key)) return;
    if (j[key].is_string() && !j[key].get<std::string>().empty()) {
        into = j[key].get<std::string>();
    } else {
        engine::Log::Error(std::string("platform.json: '") + key + "' must be a non-empty text");
    }
}

}  // namespace

PlatformSettings PlatformSettings::Read(engine::World& world) {
    PlatformSettings settings;
    const std::string path = world.application().DataPath(kFileName);
    if (path.empty() || !engine::Files::FileExists(path)) return settings;
    const nlohmann::json j =
        nlohmann::json::parse(engine::Files::ReadTextFile(path).value_or(""), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("platform.json is not a JSON object; it is ignored");
        return settings;
    }
    if (j.contains("platform")) {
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
    return settings;
}

void PlatformSettings::ApplyTo(engine::World& world) const {
    ServicesConfig::Current() = services;
    engine::Application& app = world.application();
    if (platform) app.SetPlatform(*platform);
    if (network) {
        app.SetInternetReachability(*network
                                        ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
}

}  // namespace twofold
