// What the game asks of an analytics client: the collection switch, a dependency check that
// completes later, and named events with no parameter or one integer parameter. The stand-in
// (FileAnalyticsClient) implements it; a real client's binding would implement the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableOther
};

// The client's standard events and parameters.
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kParameterScore = "score";

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Checks (and repairs) what the client needs; the completion may arrive later and on
    // another thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
};

}  // namespace engine::analytics
