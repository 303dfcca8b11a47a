// Failures of a script line, each with the exit code the script mode reports.
#pragma once

#include <stdexcept>
#include <string>

namespace twofold {

// A malformed line or a command that cannot be carried out: exit code 2.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `settle` ran out of game time: exit code 3.
class SettleTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace twofold
