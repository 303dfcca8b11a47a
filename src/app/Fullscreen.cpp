// Switching between fullscreen and a window.
#include "app/Fullscreen.h"

#include "persistence/Settings.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold {

void ToggleFullscreen(engine::World& world) {
    engine::Application& application = world.application();
    application.SetFullscreen(!application.fullscreen());
    // Read back from the application after the switch, so the stored 1 or 0 is what the
    // application reports.
    world.preferences().SetInt(Settings::IS_FULLSCREEN, application.fullscreen() ? 1 : 0);
}

bool StartsFullscreen(engine::World& world, bool asked) {
    // The stored 1 counts only when asked is false, and asking writes nothing to the preferences.
    return asked || world.preferences().GetInt(Settings::IS_FULLSCREEN) == 1;
}

}  // namespace twofold
