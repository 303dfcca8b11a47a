// A text with a prefix before it ("+8", "x3", ".1").
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Built by appending: GCC 12 at -O3 takes `"+" + std::string(...)` for an overlapping copy and
// warns (-Wrestrict) where nothing overlaps.
inline std::string Prefixed(std::string_view prefix, std::string_view text) {
    std::string out;
    out.reserve(prefix.size() + text.size());
    out.append(prefix).append(text);
    return out;
}

}  // namespace engine
