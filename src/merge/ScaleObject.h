// A pulse of an object's scale: uniform, or squash and stretch; used for highlights.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

enum class ScaleType { SINGLE = 0, ASYMMETRIC = 1 };

class ScaleObject : public engine::ComponentOf<ScaleObject> {
public:
    ScaleType scaleType = ScaleType::SINGLE;
    // Blend rate per second, 0 to 10.
    float scaleSpeed = 0.0f;
    // Pulse size as a factor of the start size, 1 to 2.
    float scaleAmount = 1.0f;
    // The local scale recorded when first updated; restored when disabled.
    engine::Vec3 startScale;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPulse();
    engine::Routine Scale();
    engine::Routine ScaleAsymmetric();

    // Copies keep the rest scale of their original, even when copied mid-pulse.
    bool startScaleRecorded_ = false;
};

}  // namespace twofold
