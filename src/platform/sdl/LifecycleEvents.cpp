// SDL's window and app events to the app's life.
#include "platform/sdl/LifecycleEvents.h"

#include <SDL.h>

#include "platform/Application.h"

namespace engine::sdl {

namespace {
InputEvent Life(InputEvent::Kind kind, bool on = false) {
    return {.kind = kind, .on = on};
}
}  // namespace

std::optional<InputEvent> LifecycleEventOf(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return Life(Kind::Focus, false);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return Life(Kind::Focus, true);
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return Life(Kind::Background, true);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return Life(Kind::Background, false);
                default:
                    return std::nullopt;
            }
        // A phone tells of the background before it goes there: what is saved then is kept
        // even if the app is never woken again.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return Life(Kind::Background, true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Life(Kind::Background, false);
        case SDL_APP_TERMINATING:
            return Life(Kind::Quitting);
        default:
            return std::nullopt;
    }
}

void FeedLifecycle(const SDL_Event& event, Application& application) {
    if (const std::optional<InputEvent> life = LifecycleEventOf(event))
        DeliverLifecycle(*life, application);
}

}  // namespace engine::sdl
