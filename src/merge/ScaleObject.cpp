// The scale pulse.
#include "merge/ScaleObject.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

void ScaleObject::OnCreate() {
    // A copy made mid-pulse (the field's backup is copied while the loaded number's bubbles
    // pulse) starts at its original's rest scale, not at the size the pulse had reached.
    if (startScaleRecorded_) gameObject().SetLocalScale(startScale);
}

void ScaleObject::OnStart() {
    if (!startScaleRecorded_) {
        startScale = gameObject().localScale();
        startScaleRecorded_ = true;
    }
    StartPulse();
}

void ScaleObject::OnEnable() {
    // The first enable comes before the first update, which starts the pulse itself: one
    // pulse routine at a time.
    if (HasStarted()) StartPulse();
}

void ScaleObject::OnDisable() {
    StopAllRoutines();
    if (startScaleRecorded_) gameObject().SetLocalScale(startScale);
}

void ScaleObject::StartPulse() {
    StartRoutine(scaleType == ScaleType::SINGLE ? Scale() : ScaleAsymmetric());
}

engine::Routine ScaleObject::Scale() {
    const engine::Vec3 s = gameObject().localScale();
    const float min = s.x;
    const float max = s.x * scaleAmount;
    float target = max;
    float current = s.x;
    bool flag = false;
    for (;;) {
        current = engine::Lerp(current, target, scaleSpeed * world().clock().deltaTime());
        // current runs between min and max, so the start scale is multiplied by current / min:
        // the pulse spans the start size to scaleAmount times it, whatever that size is.
        gameObject().SetLocalScale(min != 0.0f ? s * (current / min) : s);
        if (std::fabs(current - target) < 0.01f) {
            target = flag ? min : max;
            flag = !flag;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine ScaleObject::ScaleAsymmetric() {
    const float start = gameObject().localScale().x;
    float current = start;
    float target = scaleAmount * start;
    bool flag = false;
    for (;;) {
        current = engine::Lerp(current, target, scaleSpeed * world().clock().deltaTime());
        const float depth = gameObject().localScale().z;
        gameObject().SetLocalScale({current, 2.0f * start - current, depth});
        if (std::fabs(current - target) < 0.01f) {
            if (flag) {
                target = start * (2.0f - scaleAmount);
                flag = false;
            } else {
                target = scaleAmount * start;
                flag = true;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
