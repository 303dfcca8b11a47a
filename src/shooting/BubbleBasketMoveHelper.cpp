// Path following for the basket's moves.
#include "shooting/BubbleBasketMoveHelper.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

namespace {

// One object's progress along its points.
struct PathState {
    engine::Ref<GameObject> object;
    // Not owned: the vector must outlive this state. Move and Swap point it at their own by-value
    // parameters, which live as long as the routine.
    const std::vector<Vec3>* points;
    size_t index = 0;
    bool done = false;

    // An empty path is done from the start, so no step ever reads a first point that is not there.
    PathState(engine::Ref<GameObject> o, const std::vector<Vec3>& p)
        : object(std::move(o)), points(&p), done(p.empty()) {}

    void Step(float distance) {
        if (done || !object) return;
        // Goes no further than the current point, and distance left over is not carried to the
        // next. With a step of 0.17, a gap of 0.25 takes two frames.
        object->SetPosition(engine::MoveTowards(object->position(), (*points)[index], distance));
    }
    void Advance() {
        if (done || !object) return;
        // An exact comparison, with no tolerance: it relies on MoveTowards landing on the point
        // itself once it is within reach.
        if (object->position() != (*points)[index]) return;
        if (++index >= points->size()) done = true;
    }
};

}  // namespace

engine::Routine BubbleBasketMoveHelper::Move(engine::Ref<GameObject> movingObject,
                                             std::vector<Vec3> points, Callback callback) {
    PathState path(std::move(movingObject), points);
    // The frame that reaches the last point still waits once more before the callback. An empty
    // path skips the loop and calls back without waiting.
    while (!path.done) {
        path.Step(world().clock().deltaTime() * kSpeed);
        path.Advance();
        co_await engine::NextFrame();
    }
    callback(true);
    world().Destroy(&gameObject());
}

engine::Routine BubbleBasketMoveHelper::Swap(engine::Ref<GameObject> movingObject0,
                                             std::vector<Vec3> points0,
                                             engine::Ref<GameObject> movingObject1,
                                             std::vector<Vec3> points1, Callback callback) {
    PathState first(std::move(movingObject0), points0);
    PathState second(std::move(movingObject1), points1);
    bool firstStep = true;
    for (;;) {
        // The shorter path ends the swap for both, wherever the other object is by then; the
        // basket's callback sets both in their final places. The first pass is exempt, so even an
        // empty path waits one frame before the callback.
        if (!firstStep && (first.done || second.done)) {
            callback(true);
            world().Destroy(&gameObject());
            co_return;
        }
        firstStep = false;
        const float distance = world().clock().deltaTime() * kSpeed;
        first.Step(distance);
        second.Step(distance);
        first.Advance();
        second.Advance();
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
