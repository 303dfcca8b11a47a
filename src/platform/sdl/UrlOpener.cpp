// Opening addresses through SDL_OpenURL.
#include "platform/sdl/UrlOpener.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Log.h"

namespace engine {

// Installs a handler that passes each address to SDL, turning SDL's zero for success into true and
// logging its error text otherwise.
void UseSdlUrlOpener(Application& application) {
    application.SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Debug(std::string("SDL_OpenURL: ") + SDL_GetError());
        return false;
    });
}

}  // namespace engine
