// Fuzzes the player file's reader: any bytes are either refused with a reason or read as an
// object that writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "persistence/NrbfCodec.h"
#include "persistence/PlayerData.h"

using namespace twofold;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NrbfReadResult read = ReadNrbf(std::span<const uint8_t>(data, size));
    if (!read.object) {
        if (read.error.empty()) __builtin_trap();
        return 0;
    }
    const NrbfReadResult again = ReadNrbf(WriteNrbf(*read.object));
    if (!again.object || *again.object != *read.object) __builtin_trap();
    std::string error;
    if (const auto record = FromNrbfObject<PlayerData>(*read.object, &error)) {
        const auto back =
            DecodeNrbf<PlayerData>(EncodeNrbf(*record, read.object->libraryName), nullptr);
        if (back != record) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
