// The frame's drawing: every visible renderer in order, seen through the main camera.
#pragma once

namespace engine {

class DrawContext;
class World;

// Clears the target with the main camera's background and draws the renderers through its
// view; without a main camera the target is only cleared to black.
void DrawWorld(World& world, DrawContext& context);

}  // namespace engine
