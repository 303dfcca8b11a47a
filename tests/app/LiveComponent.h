// The one live component of a kind in a world (the sound control, a service), for a test to
// act on: a world without one fails the test instead of reading through a null pointer.
#pragma once

#include <stdexcept>

#include "platform/World.h"

namespace twofold::testing {

template <class T>
T& Live(engine::World& world) {
    T* live = world.FindObjectOfType<T>();
    if (live == nullptr) throw std::logic_error("the world holds none of this kind");
    return *live;
}

}  // namespace twofold::testing
