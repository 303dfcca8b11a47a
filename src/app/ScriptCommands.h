// The script mode's commands, added to a runner by area.
#pragma once

namespace twofold {

class ScriptRunner;

// frames, wait, start, rules.
void AddBasicCommands(ScriptRunner& runner);
// field, launcher, basket, touch, move, release, shoot, shoot-slot, settle, tap, pref, dump.
void AddGameCommands(ScriptRunner& runner);
// player, date.
void AddStoreCommands(ScriptRunner& runner);
// platform, network, ad.
void AddServiceCommands(ScriptRunner& runner);
// focus, background, foreground, key.
void AddLifeCommands(ScriptRunner& runner);
// autoplay.
void AddAutoplayCommands(ScriptRunner& runner);

}  // namespace twofold
