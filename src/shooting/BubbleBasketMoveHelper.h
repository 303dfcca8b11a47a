// Moves one object, or two at once, along waypoints at 10 units per second; copied from a
// template for each move, it removes itself when the move is done.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

class BubbleBasketMoveHelper : public engine::ComponentOf<BubbleBasketMoveHelper> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr float kSpeed = 10.0f;

    engine::Routine Move(engine::Ref<engine::GameObject> movingObject,
                         std::vector<engine::Vec3> points, Callback callback);
    // Ends one frame after the first of the two objects has reached its last point.
    engine::Routine Swap(engine::Ref<engine::GameObject> movingObject0,
                         std::vector<engine::Vec3> points0,
                         engine::Ref<engine::GameObject> movingObject1,
                         std::vector<engine::Vec3> points1, Callback callback);
};

}  // namespace twofold
