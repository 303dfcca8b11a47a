// Tells a caller whether the device has a network connection, as the platform reports its
// reachability; it sends nothing over the network.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace twofold {

class ConnectionCheck : public engine::ComponentOf<ConnectionCheck> {
public:
    // A frame routine for the caller to start on its own component: it calls callback at
    // once (false when the network is not reachable, true over a carrier data network or a
    // local network), then waits one frame and ends.
    engine::Routine Check(std::function<void(bool)> callback);
};

}  // namespace twofold
