// SDL's window and app events to the app's life.
#include "platform/sdl/LifecycleEvents.h"

#include <SDL.h>

#include "platform/Application.h"

namespace engine::sdl {

void FeedLifecycle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    application.SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    application.SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    application.SetInBackground(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    application.SetInBackground(false);
                    break;
                default:
                    break;
            }
            break;
        // A phone tells of the background before it goes there: what is saved then is kept
        // even if the app is never woken again.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            application.SetInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            application.SetInBackground(false);
            break;
        case SDL_APP_TERMINATING:
            application.NotifyQuitting();
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl
