// The live services a scene builder hands the components that call them: the ones made with
// the first scene, which survive every scene load.
#pragma once

#include "platform/Ref.h"
#include "services/AdsControl.h"
#include "services/AnalyticsControl.h"
#include "services/ConnectionCheck.h"
#include "services/GameServicesManager.h"

namespace twofold {

struct Services {
    engine::Ref<AdsControl> ads;
    engine::Ref<AnalyticsControl> analytics;
    engine::Ref<GameServicesManager> gameServices;
    engine::Ref<ConnectionCheck> connection;
};

}  // namespace twofold
