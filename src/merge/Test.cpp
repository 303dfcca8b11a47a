// The curve-driven mover.
#include "merge/Test.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace twofold {

// Sets its object's height from a curve once per frame, starting at OnStart. Wrapping by ping-pong
// on both sides keeps the motion swinging after the clock has passed the last key.
void Test::OnStart() {
    curve.preWrapMode = engine::Curve::Wrap::PingPong;
    curve.postWrapMode = engine::Curve::Wrap::PingPong;
    StartRoutine(Move());
}

engine::Routine Test::Move() {
    for (;;) {
        const float value = curve.Evaluate(static_cast<float>(world().clock().time()) * speed);
        engine::Log::Debug(std::to_string(value));
        // X and z are forced to 0, so the object's own placement there is lost.
        gameObject().SetPosition({0.0f, value, 0.0f});
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
