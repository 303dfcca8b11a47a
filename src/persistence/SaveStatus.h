// Whether the game's progress can be saved now: the failures of the record files' saves and
// of the preference store's, for the notice on screen.
#pragma once

#include <string>

#include "platform/SaveFailures.h"
#include "rules/Singleton.h"

namespace twofold {

class SaveStatus : public Singleton<SaveStatus> {
public:
    // The saves of the player file and the other record files.
    engine::SaveFailures dataFiles{"Save Error: "};

    // Why progress cannot be saved now (the record files' reason first, then the
    // preferences'); empty while everything saves.
    const std::string& Reason() const;
};

}  // namespace twofold
