// Lets a point or multiplier text rise and fade over its short life, whole inside the view.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"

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
    // A text made by a wall is moved in so that none of it lies outside the camera's view.
    void KeepInsideTheView();

    double startTime_ = 0.0;
    std::vector<engine::Ref<engine::TextLabel>> labels_;
};

}  // namespace twofold
