// Switching between fullscreen and a window, the player's choice kept for the next start.
#pragma once

namespace engine {
class World;
}

namespace twofold {

// Turns fullscreen on or off and keeps what the window is now in the preferences. Without a
// window (headless) only the choice changes. The window's F11 and Alt+Enter come here; so may
// any other key or command that switches.
void ToggleFullscreen(engine::World& world);

// Whether the app starts in fullscreen: asked for on the command line, or chosen last time.
bool StartsFullscreen(engine::World& world, bool asked);

}  // namespace twofold
