// A prize's picture and count flying from where it was won to the button that stores it; the
// button's count is brought up to date when it lands.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

class PrizeFlight : public engine::ComponentOf<PrizeFlight> {
public:
    // Seconds from the start to the landing.
    static constexpr float FLIGHT_TIME = 0.7f;

    // Sends this object from one world position to another; onLanded runs on arrival, then
    // the object goes.
    void Fly(engine::Vec3 from, engine::Vec3 to, std::function<void()> onLanded);

private:
    engine::Routine Flight(engine::Vec3 from, engine::Vec3 to);

    std::function<void()> onLanded_;
};

}  // namespace twofold
