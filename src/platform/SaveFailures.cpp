// One log line per kind of save failure, and one when saving works again.
#include "platform/SaveFailures.h"

#include "platform/Log.h"

namespace engine {

void SaveFailures::Record(const std::string& path, const Files::Result& result) {
    if (result.ok) {
        if (!logged_.empty()) Log::Error("Saving works again: " + path + " is saved");
        reason_.clear();
        logged_.clear();
        return;
    }
    reason_ = result.reason.empty() ? result.error : result.reason;
    if (logged_.insert(reason_).second) Log::Error(errorPrefix_ + result.error);
}

}  // namespace engine
