// The desktop's settings for the platform the app runs on: "platform.json" in the private
// data directory can make a desktop run as Android (the advertising path), take the network
// away, and replace the services' identifiers and the game's page address. The command line's
// --platform and --network win over it.
#pragma once

#include <optional>
#include <string>

#include "platform/Application.h"
#include "services/ServicesConfig.h"

namespace engine {
class World;
}

namespace twofold {

struct PlatformSettings {
    static constexpr const char* kFileName = "platform.json";

    std::optional<engine::RuntimePlatform> platform;
    std::optional<bool> network;
    // The identifiers in use, with those the file names replaced.
    ServicesConfig services = ServicesConfig::Current();

    // Reads the file in the data directory; a missing file gives no settings, a bad one or a
    // bad value is reported on standard error and left out.
    static PlatformSettings Read(engine::World& world);
    // Sets what is given on the world's application, and the services' identifiers.
    void ApplyTo(engine::World& world) const;
};

}  // namespace twofold
