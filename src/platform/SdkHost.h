// The hidden object the stand-in SDKs keep their timers and screens on. It is made on first
// use, survives scene loads and is found again by type.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {

class World;

class SdkHost : public ComponentOf<SdkHost> {
public:
    static SdkHost& Of(World& world);
    // A name no other timer of this host uses.
    std::string UniqueName(const std::string& prefix);

private:
    unsigned long long nextName_ = 1;
};

}  // namespace engine
