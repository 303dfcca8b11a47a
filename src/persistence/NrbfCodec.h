// One object of 32-bit integer members in the binary object format of serialized .NET object
// graphs: header, library, class with members and types, values, message end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace twofold {

struct NrbfObject {
    std::string className;
    // The code library that defines the class, as .NET names it.
    std::string libraryName;
    // Member names and values in declared order.
    std::vector<std::pair<std::string, int32_t>> members;

    bool operator==(const NrbfObject&) const = default;
};

struct NrbfReadResult {
    std::optional<NrbfObject> object;
    // Why the bytes are not such an object; empty when object is set.
    std::string error;
};

// A stream holding one object is far smaller; anything larger is refused before parsing.
inline constexpr size_t kNrbfMaxBytes = 64 * 1024;

// The bytes .NET writes for the object: root and object id 1, header id -1, library id 2.
std::vector<uint8_t> WriteNrbf(const NrbfObject& object);

// Reads one object whatever its library name and ids, and stops at the message end: bytes
// after it are left alone, as a longer record written earlier may leave them.
NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes);

}  // namespace twofold
