// The dumps a script run printed: one JSON object per line of its output.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace twofold::testing {

inline std::vector<nlohmann::json> DumpLines(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

}  // namespace twofold::testing
