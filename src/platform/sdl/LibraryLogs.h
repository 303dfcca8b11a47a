// SDL's log and the sound library's messages, passed into the game's own log.
#pragma once

namespace engine::sdl {

// From now on SDL's messages go through engine::Log (its errors as errors, everything else
// as debug lines), and so do ALSA's, which it would otherwise print on standard error
// whenever a sound device is looked for and missing. verbose also sets the game's log to print
// its debug lines and asks SDL for its own.
void RouteLibraryLogs(bool verbose);

}  // namespace engine::sdl
