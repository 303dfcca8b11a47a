// The flight of a prize to its button.
#include "flow/PrizeFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

namespace {

// How high the path bows above the straight line, and how much the picture swells midway.
constexpr float kArcHeight = 1.2f;
constexpr float kSwell = 0.35f;

}  // namespace

void PrizeFlight::Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> onLanded) {
    onLanded_ = std::move(onLanded);
    gameObject().SetPosition(from);
    StartRoutine(Flight(from, to));
}

engine::Routine PrizeFlight::Flight(engine::Vec3 from, engine::Vec3 to) {
    float elapsed = 0.0f;
    while (elapsed < FLIGHT_TIME) {
        co_await engine::NextFrame();
        elapsed += world().clock().deltaTime();
        const float t = std::min(1.0f, elapsed / FLIGHT_TIME);
        // Quick at first, gentle on arrival.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        engine::Vec3 at = engine::Lerp(from, to, eased);
        at.y += kArcHeight * std::sin(eased * engine::kPi);
        gameObject().SetPosition(at);
        const float scale = 1.0f + kSwell * std::sin(t * engine::kPi);
        gameObject().SetLocalScale({scale, scale, 1.0f});
    }
    if (onLanded_) onLanded_();
    world().Destroy(&gameObject());
}

}  // namespace twofold
