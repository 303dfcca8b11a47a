// The version text of the game, set by the build.
#include "app/Version.h"

namespace twofold {

const char* VersionText() {
    return TWOFOLD_VERSION;
}

}  // namespace twofold
