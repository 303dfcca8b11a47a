// The data files of this world that exist but could not be opened or read: none of them is
// saved over until a later read succeeds, so what they hold is never lost.
#pragma once

#include <set>
#include <string>

#include "rules/Singleton.h"

namespace twofold {

class UnreadableDataFiles : public Singleton<UnreadableDataFiles> {
public:
    std::set<std::string> names;
};

}  // namespace twofold
