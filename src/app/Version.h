// The version text of the game.
#pragma once

namespace twofold {

const char* VersionText();

}  // namespace twofold
