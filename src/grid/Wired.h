// Collaborators that the scene builder hands a component. A missing one is a fault of the
// build: it is reported once, when the component is made, instead of being hidden by a guard
// at every use.
#pragma once

#include <stdexcept>
#include <string>

namespace twofold {

inline void RequireWired(bool wired, const char* component, const char* what) {
    if (!wired) throw std::logic_error(std::string(component) + ": " + what + " not handed in");
}

}  // namespace twofold
