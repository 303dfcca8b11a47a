// The script mode's `dump`: the state of the app as one JSON object.
#pragma once

#include <string>

namespace twofold {

class HeadlessApp;

std::string DumpState(HeadlessApp& app);

}  // namespace twofold
