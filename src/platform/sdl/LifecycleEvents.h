// Turns SDL's window and app events into the app's life: focus, background, quitting.
#pragma once

union SDL_Event;

namespace engine {
class Application;
}

namespace engine::sdl {

// Focus lost or gained; minimised, hidden or sent to the background, and back; the platform
// ending the app. Other events change nothing.
void FeedLifecycle(const SDL_Event& event, Application& application);

}  // namespace engine::sdl
