// Routing SDL's log and ALSA's error messages into the game's log.
#include "platform/sdl/LibraryLogs.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Log.h"

#ifdef TWOFOLD_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::sdl {
namespace {

void WriteSdlLine(void*, int, SDL_LogPriority priority, const char* message) {
    const std::string line = std::string("SDL: ") + (message != nullptr ? message : "");
    if (priority >= SDL_LOG_PRIORITY_ERROR) {
        Log::Error(line);
    } else {
        Log::Debug(line);
    }
}

#ifdef TWOFOLD_HAS_ALSA
// ALSA reports a missing card as errors while SDL is only probing for a device; SDL says
// itself when no sound can be had, so these are debug lines.
void WriteAlsaLine(const char* file, int line, const char* function, int err, const char* format,
                   ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string out = std::string("ALSA: ") + text + " (" + (file != nullptr ? file : "") + ":" +
                      std::to_string(line) + " " + (function != nullptr ? function : "") + ")";
    if (err != 0) out += std::string(": ") + snd_strerror(err);
    Log::Debug(out);
}
#endif

}  // namespace

void RouteLibraryLogs(bool verbose) {
    Log::SetVerbose(verbose);
    SDL_LogSetOutputFunction(WriteSdlLine, nullptr);
    SDL_LogSetAllPriority(verbose ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_ERROR);
#ifdef TWOFOLD_HAS_ALSA
    snd_lib_error_set_handler(WriteAlsaLine);
#endif
}

}  // namespace engine::sdl
