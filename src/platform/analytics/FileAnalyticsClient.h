// The stand-in analytics client: events are appended as JSON lines to "analytics.jsonl" in
// the private data directory (and kept for the script mode's dump); the dependency check
// completes after a set time of game time, and fails when it runs without a network.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"

namespace engine {
class World;
}

namespace engine::analytics {

struct LoggedEvent {
    std::string name;
    std::optional<std::string> parameter;
    int64_t value = 0;
};

class FileAnalyticsClient : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalyticsClient(World& world);

    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;

    bool collecting() const { return collecting_; }
    // How long the dependency check takes, and what it reports.
    double dependencyCheckSeconds = 0.5;
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    // Events received since the last call, oldest first.
    std::vector<LoggedEvent> TakeLogged();

private:
    void Append(LoggedEvent event);

    World& world_;
    bool collecting_ = true;
    std::vector<LoggedEvent> logged_;
};

}  // namespace engine::analytics
