// The aim line's scrolling texture.
#include "shooting/ShooterLineEffect.h"

#include "platform/World.h"

namespace twofold {

void ShooterLineEffect::OnCreate() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    mat = lineRenderer;
}

void ShooterLineEffect::OnStart() {
    StartRoutine(MoveOffset());
}

engine::Routine ShooterLineEffect::MoveOffset() {
    for (;;) {
        engine::LineRenderer* line = lineRenderer.get();
        if (line != nullptr && line->enabled() && mat) {
            // Absolute, from the game time: in step again as soon as the line reappears.
            mat->textureOffset = {static_cast<float>(world().clock().time()) * scrollSpeed, 0.0f};
        }
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
