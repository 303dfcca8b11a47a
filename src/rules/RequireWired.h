// The check a component makes of the collaborators its scene builder hands it, once, when the
// builder has wired it: a missing one stops the build with the component's and the field's
// names, instead of turning every later call into a silent no-op.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace twofold {

// A scene builder left a collaborator out.
class MissingWire : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One collaborator: its field's name and whether it was handed in.
struct Wire {
    template <class T>
    Wire(std::string_view field, const T& value) : name(field), set(static_cast<bool>(value)) {}

    std::string_view name;
    bool set;
};

// Throws MissingWire naming every field of component that was not handed in.
inline void RequireWired(std::string_view component, std::initializer_list<Wire> wires) {
    std::string missing;
    for (const Wire& wire : wires) {
        if (wire.set) continue;
        if (!missing.empty()) missing += ", ";
        missing += wire.name;
    }
    if (missing.empty()) return;
    throw MissingWire(std::string(component) + " was built without " + missing);
}

}  // namespace twofold
