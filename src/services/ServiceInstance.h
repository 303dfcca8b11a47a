// The class-level instance of the services' components: the first one made becomes it, a
// later duplicate removes its own scene object, and either way the object survives loads.
#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace twofold {

// Returns whether self is (now) the instance.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self) {
    engine::World& world = self.world();
    world.DontDestroyOnLoad(&self.gameObject());
    if (!instance) {
        instance = &self;
        return true;
    }
    if (instance.get() != &self) {
        world.Destroy(&self.gameObject());
        return false;
    }
    return true;
}

}  // namespace twofold
