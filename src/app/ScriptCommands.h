// The script mode's commands, added to a runner by area.
#pragma once

namespace twofold {

class ScriptRunner;

// frames, wait, start, rules.
void AddBasicCommands(ScriptRunner& runner);

}  // namespace twofold
