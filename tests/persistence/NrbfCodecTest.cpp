// The player record in the serialized object format, against files the .NET serializer wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/NrbfCodec.h"
#include "persistence/PlayerData.h"

namespace twofold {
namespace {

std::vector<uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(TWOFOLD_FIXTURES) + "/player-data/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kDotNetLibrary =
    "BubbleGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct FixtureCase {
    const char* file;
    std::string library;
    PlayerData values;
    size_t size;
};

const FixtureCase kFixtures[] = {
    {"zeros.dat", kDotNetLibrary, {}, 270},
    {"sample.dat", kDotNetLibrary, {12, 48250, 3, 1, 0, 2, 5}, 270},
    {"short-library.dat", "G", {1, 2, 3, 4, 5, 6, 7}, 206},
};

TEST(NrbfCodec, ReadsTheSerializersFilesAndWritesTheSameBytes) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = Fixture(c.file);
        ASSERT_EQ(bytes.size(), c.size);
        const NrbfReadResult read = ReadNrbf(bytes);
        ASSERT_TRUE(read.object) << read.error;
        EXPECT_EQ(read.object->libraryName, c.library);
        std::string error;
        EXPECT_EQ(FromNrbfObject<PlayerData>(*read.object, &error), c.values) << error;
        EXPECT_EQ(EncodeNrbf(c.values, c.library), bytes);
    }
}

}  // namespace
}  // namespace twofold
