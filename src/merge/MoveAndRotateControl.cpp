// Idle bobbing.
#include "merge/MoveAndRotateControl.h"

#include "platform/MathUtil.h"
#include "platform/World.h"

namespace twofold {

// Swings an object back and forth along one axis, starting from the position it held at creation.
// OnCreate picks the object and records that position, OnEnable starts a routine that sets one
// coordinate per frame, and OnDisable stops it. The offset follows the absolute clock time, so an
// object enabled again joins the wave where the clock stands.
void MoveAndRotateControl::OnCreate() {
    targetMoveObject = target ? target.get() : &gameObject();
    startPos = isChild ? targetMoveObject->localPosition() : targetMoveObject->position();
}

void MoveAndRotateControl::OnEnable() {
    // Stopping the earlier routine first keeps two movers from running on one object.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(Move());
}

void MoveAndRotateControl::OnDisable() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

engine::Routine MoveAndRotateControl::Move() {
    for (;;) {
        engine::GameObject* object = targetMoveObject.get();
        if (object == nullptr) co_return;
        if (isMove) {
            // The offset climbs from 0 to upLenght and back. With both values at 0.3 it reaches
            // 0.3 at time 1 and 0 again at time 2.
            const float o =
                engine::PingPong(static_cast<float>(world().clock().time()) * moveSpeed, upLenght);
            // Read afresh each frame, so the two coordinates not animated keep whatever other code
            // gave them.
            engine::Vec3 p = isChild ? object->localPosition() : object->position();
            switch (moveDirection) {
                case MoveRotateDirections::XAxis:
                    p.x = startPos.x + o;
                    break;
                case MoveRotateDirections::YAxis:
                    p.y = startPos.y + o;
                    break;
                case MoveRotateDirections::ZAxis:
                    p.z = startPos.z + o;
                    break;
            }
            if (isChild) {
                object->SetLocalPosition(p);
            } else {
                object->SetPosition(p);
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace twofold
