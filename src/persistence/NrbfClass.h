// How a record of 32-bit integer members maps to a serialized object: NrbfClass<T> names the
// class and lists its members in declared order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/NrbfCodec.h"

namespace twofold {

// The library name this game writes; a reader accepts any.
inline constexpr std::string_view kNrbfLibraryName =
    "Twofold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
struct NrbfMember {
    const char* name;
    int32_t T::*field;
};

// Specialised for each record type with: static constexpr const char* kClassName, and
// static constexpr std::array<NrbfMember<T>, N> kMembers.
template <class T>
struct NrbfClass;

template <class T>
NrbfObject ToNrbfObject(const T& value, std::string_view libraryName = kNrbfLibraryName) {
    NrbfObject object{NrbfClass<T>::kClassName, std::string(libraryName), {}};
    for (const auto& member : NrbfClass<T>::kMembers) {
        object.members.emplace_back(member.name, value.*member.field);
    }
    return object;
}

// The record when the object is of class T with exactly T's members (in any order); an
// explanation in error otherwise.
template <class T>
std::optional<T> FromNrbfObject(const NrbfObject& object, std::string* error) {
    const auto refuse = [error](std::string why) -> std::optional<T> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (object.className != NrbfClass<T>::kClassName) {
        return refuse("the data holds a " + object.className + ", not a " +
                      NrbfClass<T>::kClassName);
    }
    if (object.members.size() != NrbfClass<T>::kMembers.size()) {
        return refuse("the " + object.className + " has " + std::to_string(object.members.size()) +
                      " members, not " + std::to_string(NrbfClass<T>::kMembers.size()));
    }
    T value{};
    std::array<bool, NrbfClass<T>::kMembers.size()> seen{};
    for (const auto& [name, number] : object.members) {
        size_t i = 0;
        while (i < seen.size() && name != NrbfClass<T>::kMembers[i].name)
            ++i;
        if (i == seen.size() || seen[i]) return refuse("unexpected member " + name);
        seen[i] = true;
        value.*NrbfClass<T>::kMembers[i].field = number;
    }
    return value;
}

template <class T>
std::vector<uint8_t> EncodeNrbf(const T& value, std::string_view libraryName = kNrbfLibraryName) {
    return WriteNrbf(ToNrbfObject(value, libraryName));
}

template <class T>
std::optional<T> DecodeNrbf(std::span<const uint8_t> bytes, std::string* error) {
    NrbfReadResult read = ReadNrbf(bytes);
    if (!read.object) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    return FromNrbfObject<T>(*read.object, error);
}

}  // namespace twofold
