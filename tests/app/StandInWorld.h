// A world given the stand-in SDKs the app starts with, for tests that build a world of their
// own; an ads SDK may be given in place of the stand-in one.
#pragma once

#include <memory>
#include <utility>

#include "app/StandInSdks.h"
#include "platform/PlatformSdks.h"
#include "platform/World.h"

namespace twofold::testing {

class StandInWorld : public engine::World {
public:
    explicit StandInWorld(const engine::ads::TestAdSettings& adSettings = {},
                          std::unique_ptr<engine::ads::AdsSdk> ads = nullptr) {
        engine::PlatformSdks sdks = StandInSdks(*this, adSettings);
        if (ads) sdks.ads = std::move(ads);
        SetPlatformSdks(std::move(sdks));
    }
};

}  // namespace twofold::testing
