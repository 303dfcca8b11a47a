// The connectivity check.
#include "services/ConnectionCheck.h"

#include "platform/Application.h"
#include "platform/World.h"

namespace twofold {

// Reads the reported reachability once, counts the carrier and local-network values as connected
// and any other as not, and passes the answer to the callback if there is one.
engine::Routine ConnectionCheck::Check(std::function<void(bool)> callback) {
    const engine::NetworkReachability reachability = world().application().internetReachability();
    const bool connected =
        reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
        reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    if (callback) callback(connected);
    co_await engine::NextFrame();
}

}  // namespace twofold
