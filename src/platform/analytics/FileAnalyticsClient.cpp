// The stand-in analytics client.
#include "platform/analytics/FileAnalyticsClient.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SdkHost.h"
#include "platform/World.h"

namespace engine::analytics {

// Records analytics events locally: both LogEvent forms build a LoggedEvent and pass it to Append,
// which writes one JSON line to the data file and keeps a copy in memory until TakeLogged collects
// it. The dependency check runs apart from this, as a timer on the SdkHost that reports a status
// later.
FileAnalyticsClient::FileAnalyticsClient(World& world) : world_(world) {}

void FileAnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    SdkHost& host = SdkHost::Of(world_);
    // Copied now, so changing dependencyStatus during a check affects only later checks. The
    // callback captures the world, not this client.
    const DependencyStatus status = dependencyStatus;
    // The check fetches what it needs: without a network, at its start or its end, it fails.
    host.Invoke(host.UniqueName("analytics.dependencies"), dependencyCheckSeconds,
                [done = std::move(done), status, online = world_.application().IsOnline(),
                 &world = world_] {
                    const bool reached = online && world.application().IsOnline();
                    if (done) done(reached ? status : DependencyStatus::UnavailableOther);
                });
}

void FileAnalyticsClient::LogEvent(const std::string& name) {
    Append(LoggedEvent{name, std::nullopt, 0});
}

void FileAnalyticsClient::LogEvent(const std::string& name, const std::string& parameter,
                                   int64_t value) {
    Append(LoggedEvent{name, parameter, value});
}

void FileAnalyticsClient::Append(LoggedEvent event) {
    // While collection is off an event is lost for good: neither written nor kept.
    if (!collecting_) return;
    nlohmann::ordered_json line;
    line["time"] = world_.application().Now().ToText();
    line["event"] = event.name;
    // The double braces make an object, not an array: level 3 is written as "params":{"level":3}.
    if (event.parameter) line["params"] = {{*event.parameter, event.value}};
    const std::string path = world_.application().DataPath(kFileName);
    if (!path.empty()) {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << line.dump() << '\n';
        if (!out) Log::Error("analytics: cannot append to " + path);
    }
    // Reached even when there is no path or the write failed, so TakeLogged still returns the
    // event.
    logged_.push_back(std::move(event));
}

std::vector<LoggedEvent> FileAnalyticsClient::TakeLogged() {
    return std::exchange(logged_, {});
}

}  // namespace engine::analytics
