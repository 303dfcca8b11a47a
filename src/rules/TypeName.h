// The unqualified name of a C++ type, as objects created for it are named.
#pragma once

#include <string>
#include <typeinfo>

namespace twofold {

// "twofold::Neighbors" gives "Neighbors".
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return UnqualifiedTypeName(typeid(T));
}

}  // namespace twofold
