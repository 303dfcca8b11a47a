// Rising, fading texts, kept whole inside the view.
#include "merge/FloatingText.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace twofold {

namespace {

// A glyph of the bold font is at most this many font sizes wide.
constexpr float kGlyphWidth = 0.65f;
// The room left between a text and the view's edge, in world units.
constexpr float kEdgeRoom = 0.15f;

// Half the width of the widest line of the label, its outline and some room included, in
// world units.
float HalfWidth(const engine::TextLabel& label) {
    size_t longest = 0;
    size_t start = 0;
    while (start <= label.text.size()) {
        const size_t end = std::min(label.text.find('\n', start), label.text.size());
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    const float points =
        static_cast<float>(longest) * label.fontSize * kGlyphWidth + 2.0f * label.outlineWidth;
    return 0.5f * points * label.worldUnitsPerPoint + kEdgeRoom;
}

}  // namespace

void FloatingText::OnStart() {
    startTime_ = world().clock().time();
    for (engine::TextLabel* label : gameObject().GetComponentsInChildren<engine::TextLabel>(true))
        labels_.emplace_back(label);
    KeepInsideTheView();
}

void FloatingText::KeepInsideTheView() {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return;
    float half = 0.0f;
    for (const auto& label : labels_) {
        if (label) half = std::max(half, HalfWidth(*label));
    }
    const float left = camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x + half;
    const float right = camera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x - half;
    if (left > right) return;
    engine::Vec3 at = gameObject().position();
    at.x = std::clamp(at.x, left, right);
    gameObject().SetPosition(at);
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
