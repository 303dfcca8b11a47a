// Scrolls the aim line's texture along the line while the line is shown.
#pragma once

#include "platform/Component.h"
#include "platform/LineRenderer.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class ShooterLineEffect : public engine::ComponentOf<ShooterLineEffect> {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    // Texture offset change per second of game time.
    float scrollSpeed = -2.0f;
    // The renderer's own material: its texture offset is what scrolls.
    engine::Ref<engine::LineRenderer> mat;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine MoveOffset();
};

}  // namespace twofold
