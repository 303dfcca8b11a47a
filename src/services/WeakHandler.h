// Event handlers for the platform SDKs that reach their component only while it lives: an SDK
// may call back late, after the component that subscribed is gone.
#pragma once

#include <functional>

#include "platform/Ref.h"

namespace twofold {

// A handler that calls component.*handler with the event's arguments, or does nothing once
// the component has been destroyed.
template <class T, class... Args>
std::function<void(Args...)> WeakHandler(T& component, void (T::*handler)(Args...)) {
    engine::Ref<T> self = &component;
    return [self, handler](Args... args) {
        if (self) (self.get()->*handler)(args...);
    };
}

}  // namespace twofold
