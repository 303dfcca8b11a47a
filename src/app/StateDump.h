// The script mode's `dump`: the state of the app as one JSON object.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace twofold {

class HeadlessApp;

// The world's state, whichever backend runs it.
std::string DumpState(engine::World& world);
// The headless app's state; the sounds its recorder kept are then forgotten.
std::string DumpState(HeadlessApp& app);

}  // namespace twofold
