// Opens addresses through SDL: the platform's browser or store, never a shell.
#pragma once

namespace engine {

class Application;

// Makes Application::OpenURL hand its addresses to SDL_OpenURL.
void UseSdlUrlOpener(Application& application);

}  // namespace engine
