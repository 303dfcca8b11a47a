// Idle motion of a decoration: bobbing along one axis on the game clock.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

class MoveAndRotateControl : public engine::ComponentOf<MoveAndRotateControl> {
public:
    enum class MoveRotateDirections { XAxis = 0, YAxis = 1, ZAxis = 2 };

    // The object to animate; when not set, the component's own object.
    engine::Ref<engine::GameObject> target;
    // Rate of the bobbing clock, 0 to 5.
    float moveSpeed = 0.3f;
    // Bobbing distance, 0 to 5.
    float upLenght = 0.3f;
    MoveRotateDirections moveDirection = MoveRotateDirections::XAxis;
    bool isMove = true;
    // Work in the parent's coordinates instead of the world's.
    bool isChild = false;
    engine::Ref<engine::GameObject> targetMoveObject;
    engine::Vec3 startPos;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Move();
    engine::RoutineHandle routine_;
};

}  // namespace twofold
