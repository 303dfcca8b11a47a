// The frame's drawing: every visible renderer in order, seen through the main camera.
#pragma once

#include <vector>

namespace engine {

class DrawContext;
class Renderer;
class World;

// Enabled renderers of live, active objects (templates never), ordered by sorting layer,
// then sorting order, then creation.
std::vector<const Renderer*> VisibleRenderers(const World& world);

// Clears the target with the main camera's background and draws the renderers through its
// view; without a main camera the target is only cleared to black.
void DrawWorld(World& world, DrawContext& context);

}  // namespace engine
