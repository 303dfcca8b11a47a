// What tells one build's game apart from another's: a hash of the fixed tables its rules play
// by. A replay made by a build that plays by other tables cannot replay here.
#pragma once

#include <string>

namespace twofold {

// Sixteen hexadecimal digits.
std::string BuildFingerprint();

}  // namespace twofold
