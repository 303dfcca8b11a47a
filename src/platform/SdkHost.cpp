// The stand-in SDKs' host object.
#include "platform/SdkHost.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {

// Gives a world one shared host, looked up before a new one is made, and numbers timer names from
// a counter kept on it.
SdkHost& SdkHost::Of(World& world) {
    if (SdkHost* host = world.FindObjectOfType<SdkHost>(true)) return *host;
    GameObject& object = world.CreateObject("Platform SDKs");
    world.DontDestroyOnLoad(&object);
    return object.AddComponent<SdkHost>();
}

// The count rises whatever the prefix: "a" then "b" on a new host give "a#1" and "b#2".
std::string SdkHost::UniqueName(const std::string& prefix) {
    return prefix + "#" + std::to_string(nextName_++);
}

}  // namespace engine
