// The draw pass: collect, sort, draw.
#include "platform/DrawPass.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/DrawContext.h"
#include "platform/Renderer.h"
#include "platform/World.h"

namespace engine {

std::vector<const Renderer*> VisibleRenderers(const World& world) {
    std::vector<const Renderer*> out;
    // The world lists components in creation order; the stable sort keeps it among equals.
    for (const Renderer* r : world.FindObjectsOfType<Renderer>()) {
        if (r->IsActiveAndEnabled() && r->gameObject().IsAlive()) out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void DrawWorld(World& world, DrawContext& context) {
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) {
        context.Clear(Color::Black());
        return;
    }
    context.SetView(camera->gameObject().position().xy(), camera->orthographicSize);
    context.Clear(camera->backgroundColor);
    for (const Renderer* r : VisibleRenderers(world))
        r->Draw(context);
}

}  // namespace engine
