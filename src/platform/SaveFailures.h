// What is known of the saves of one file: why the last one failed, and one log line per kind
// of failure rather than one per save.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/Files.h"

namespace engine {

class SaveFailures {
public:
    // Failure lines begin with this text; the file's path follows in the error itself.
    explicit SaveFailures(std::string errorPrefix) : errorPrefix_(std::move(errorPrefix)) {}

    // Takes the result of one save of path. The first failure of each kind (its reason) since
    // the file last saved is logged; a save that works after failures says so once.
    void Record(const std::string& path, const Files::Result& result);
    // Nothing is left unsaved any more (what a failed save held was changed back), so the
    // failure is no longer shown; it is still not logged again until a save works.
    void Settled() { reason_.clear(); }
    // The reason the last save failed while something is left unsaved; empty otherwise.
    const std::string& reason() const { return reason_; }

private:
    std::string errorPrefix_;
    std::string reason_;
    std::set<std::string> logged_;
};

}  // namespace engine
