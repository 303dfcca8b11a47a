// Turns SDL's window and app events into the app's life: focus, background, quitting.
#pragma once

#include <optional>

#include "platform/InputEvent.h"

union SDL_Event;

namespace engine {
class Application;
}

namespace engine::sdl {

// Focus lost or gained; minimised, hidden or sent to the background, and back; the platform
// ending the app: as a Focus, Background or Quitting event. Other events give none.
std::optional<InputEvent> LifecycleEventOf(const SDL_Event& event);
// Feeds the event's lifecycle event, if it has one, to the application.
void FeedLifecycle(const SDL_Event& event, Application& application);

}  // namespace engine::sdl
