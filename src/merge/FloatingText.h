// Lets a point or multiplier text rise and fade over its short life.
#pragma once

#include "platform/Component.h"

namespace twofold {

class FloatingText : public engine::ComponentOf<FloatingText> {
public:
    // World units per second upwards.
    float riseSpeed = 0.8f;
    // Seconds until the text has faded out.
    float fadeTime = 1.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    double startTime_ = 0.0;
};

}  // namespace twofold
