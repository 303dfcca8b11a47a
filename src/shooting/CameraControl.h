// The main camera's component: fits the camera to the screen so the field's view is shown
// whole, builds the reflecting border along that view's sides and bottom, and shakes the
// camera when something explodes.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class CameraControl : public engine::ComponentOf<CameraControl> {
public:
    // The size of the view around the camera's rest position that every screen shows whole:
    // the field between its walls, the bars and the controls below. Set by the scene. Screens
    // of another shape see more of the background beside or above and below it.
    engine::Vec2 viewSize;
    // Kept free along the bottom of the view for a banner; the border's floor stands above
    // it. Set by the scene.
    float bottomSpace = 0.0f;
    // The camera's rest position and depth, taken when first updated.
    engine::Vec2 startPos;
    float cameraDepth = 0.0f;

    // Restarts the shake with this power (world units) and duration (seconds).
    void CameraShake(float power, float duration);
    // How tall a view of this size is shown on a screen of this aspect (width over height): at
    // least its height, more when the screen is narrower than the view.
    static float ShownHeight(engine::Vec2 viewSize, float aspect);
    // Shakes the scene's main camera, which is how every caller reaches the shake.
    static void ShakeMainCamera(engine::World& world, float power, float duration);

protected:
    void OnStart() override;
    // Follows the screen's shape, which a desktop window may change at any time.
    void OnUpdate() override;

private:
    void FitView();
    void SetBorder();
    engine::Routine Shake(float power, float duration);
};

}  // namespace twofold
