// Rising, fading texts.
#include "merge/FloatingText.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace twofold {

void FloatingText::OnStart() {
    startTime_ = world().clock().time();
}

void FloatingText::OnUpdate() {
    const float dt = world().clock().deltaTime();
    gameObject().SetPosition(gameObject().position() + engine::Vec3{0.0f, riseSpeed * dt, 0.0f});
    const float age = static_cast<float>(world().clock().time() - startTime_);
    const float alpha = fadeTime > 0.0f ? std::clamp(1.0f - age / fadeTime, 0.0f, 1.0f) : 1.0f;
    for (const auto& label : labels_) {
        if (!label) continue;
        label->color.a = alpha;
        label->outlineColor.a = alpha;
    }
}

}  // namespace twofold
