// The data files of an app that has no data directory (tests, or a platform without one):
// kept in memory for the world's lifetime, as the preference store is.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/Singleton.h"

namespace twofold {

class MemoryDataFiles : public Singleton<MemoryDataFiles> {
public:
    std::map<std::string, std::vector<uint8_t>> files;
};

}  // namespace twofold
