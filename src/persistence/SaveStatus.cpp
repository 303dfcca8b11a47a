// The reason progress cannot be saved, from the record files and the preference store.
#include "persistence/SaveStatus.h"

#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {

const std::string& SaveStatus::Reason() const {
    if (!dataFiles.reason().empty()) return dataFiles.reason();
    return world().preferences().saveFailure();
}

}  // namespace twofold
