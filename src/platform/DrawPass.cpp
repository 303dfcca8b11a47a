// The draw pass: every drawn renderer in order.
#include "platform/DrawPass.h"

#include "platform/Camera.h"
#include "platform/DrawContext.h"
#include "platform/Renderer.h"
#include "platform/World.h"

namespace engine {

// Draws one frame. The main camera's position and half height become the context's view before any
// renderer draws, since world units are mapped through it; the renderers then follow in the order
// the world gives them.
void DrawWorld(World& world, DrawContext& context) {
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) {
        context.Clear(Color::Black());
        return;
    }
    context.SetView(camera->gameObject().position().xy(), camera->orthographicSize);
    context.Clear(camera->backgroundColor);
    for (const Renderer* r : world.DrawnRenderers())
        r->Draw(context);
}

}  // namespace engine
