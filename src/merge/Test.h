// Moves its object up and down along a keyframed curve on the game clock, logging each value.
#pragma once

#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Routine.h"

namespace twofold {

class Test : public engine::ComponentOf<Test> {
public:
    engine::Curve curve;
    float speed = 5.0f;

protected:
    void OnStart() override;

private:
    engine::Routine Move();
};

}  // namespace twofold
