// The unqualified name of a C++ type, read from the compiler's mangled name.
#include "rules/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace twofold {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace twofold
