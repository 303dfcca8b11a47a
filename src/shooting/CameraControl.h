// The main camera's component: builds the reflecting border from the screen's edges and
// shakes the camera when something explodes.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class CameraControl : public engine::ComponentOf<CameraControl> {
public:
    // The camera's rest position and depth, taken when first updated.
    engine::Vec2 startPos;
    float cameraDepth = 0.0f;

    // Restarts the shake with this power (world units) and duration (seconds).
    void CameraShake(float power, float duration);
    // Shakes the scene's main camera, which is how every caller reaches the shake.
    static void ShakeMainCamera(engine::World& world, float power, float duration);

protected:
    void OnStart() override;

private:
    void SetBorder();
    engine::Routine Shake(float power, float duration);
};

}  // namespace twofold
