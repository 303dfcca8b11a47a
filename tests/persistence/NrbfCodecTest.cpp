// The player record in the serialized object format, against files the .NET serializer wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/NrbfCodec.h"
#include "persistence/PlayerData.h"

namespace twofold {
namespace {

// Checks the codec in both directions: fixture bytes go through ReadNrbf to a generic object and
// through FromNrbfObject to a PlayerData, and EncodeNrbf must give back the same bytes. The
// refusal tests start from a valid fixture or object and spoil one thing at a time, so that each
// rule of the reader is met by itself. Damage is placed by fixed offsets that fit one fixture
// only. A fixture that cannot be opened fails the test and yields no bytes.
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

// The sizes differ only through the library name: 65 characters against 1 accounts for the 64
// bytes between 270 and 206.
const FixtureCase kFixtures[] = {
    {"zeros.dat", kDotNetLibrary, {}, 270},
    {"sample.dat", kDotNetLibrary, {12, 48250, 3, 1, 0, 2, 5}, 270},
    {"short-library.dat", "G", {1, 2, 3, 4, 5, 6, 7}, 206},
};

TEST(NrbfCodec, ReadsTheSerializersFilesAndWritesTheSameBytes) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = Fixture(c.file);
        // A fixture of another length ends the test here, before a parse error could hide the
        // cause.
        ASSERT_EQ(bytes.size(), c.size);
        const NrbfReadResult read = ReadNrbf(bytes);
        ASSERT_TRUE(read.object) << read.error;
        EXPECT_EQ(read.object->libraryName, c.library);
        std::string error;
        EXPECT_EQ(FromNrbfObject<PlayerData>(*read.object, &error), c.values) << error;
        EXPECT_EQ(EncodeNrbf(c.values, c.library), bytes);
    }
}

// Writes the lowest byte first, as the format stores its integers. The cast to unsigned makes the
// shifts well defined for negative values: -7 becomes f9 ff ff ff. The four bytes must already
// exist, since nothing is inserted.
void PutInt32At(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Offsets in short-library.dat.
constexpr size_t kRootId = 0x01;
constexpr size_t kLibraryId = 0x12;
// This and the later offsets depend on the one-letter library name; with the 65 characters of
// kDotNetLibrary they would lie 64 bytes further on.
constexpr size_t kClassRecord = 0x18;
constexpr size_t kObjectId = 0x19;
constexpr size_t kClassLibraryId = 0xad;
constexpr size_t kFirstValue = 0xb1;
// Seven values of four bytes follow kFirstValue, and 0xb1 + 28 = 0xcd, the last of the 206 bytes.
constexpr size_t kMessageEnd = 0xcd;

// The ids are arbitrary as long as they agree, so each is changed in both places: the root with
// the object, the library with the class that refers to it. A negative id is valid too.
TEST(NrbfCodec, AcceptsOtherIdsAndStopsAtTheMessageEnd) {
    std::vector<uint8_t> bytes = Fixture("short-library.dat");
    PutInt32At(bytes, kRootId, 41);
    PutInt32At(bytes, kObjectId, 41);
    PutInt32At(bytes, kLibraryId, -7);
    PutInt32At(bytes, kClassLibraryId, -7);
    // What an earlier, longer record may leave behind.
    bytes.insert(bytes.end(), {0x00, 0xff, 0x05, 0x0b});
    const NrbfReadResult read = ReadNrbf(bytes);
    ASSERT_TRUE(read.object) << read.error;
    EXPECT_EQ(FromNrbfObject<PlayerData>(*read.object, nullptr), (PlayerData{1, 2, 3, 4, 5, 6, 7}));
}

// Tries every prefix from the empty one to the one that lacks just the final byte. A partial
// record must never come back as an object, and the error text must say something.
TEST(NrbfCodec, EveryTruncationIsRefusedWithAReason) {
    const std::vector<uint8_t> bytes = Fixture("sample.dat");
    for (size_t length = 0; length < bytes.size(); ++length) {
        const NrbfReadResult read = ReadNrbf(std::span(bytes).first(length));
        EXPECT_FALSE(read.object) << length;
        EXPECT_FALSE(read.error.empty()) << length;
    }
}

struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* reason;  // a part of the error text
};

TEST(NrbfCodec, ForeignAndDamagedDataIsRefused) {
    // Each entry makes one change to a fresh copy of short-library.dat. For entries with an id,
    // only one of its two places is changed, so the references no longer agree.
    const std::vector<Damage> cases = {
        {"not a stream",
         [](auto& b) {
             b.assign({'{', '"', 'a', '"', '}'});
         },
         "header"},
        {"version 2.0", [](auto& b) { PutInt32At(b, 0x09, 2); }, "version"},
        {"oversized", [](auto& b) { b.resize(kNrbfMaxBytes + 1, 0); },
         "larger than the 65536 bytes"},
        {"object is not the root", [](auto& b) { PutInt32At(b, kObjectId, 5); }, "root"},
        {"unknown library", [](auto& b) { PutInt32At(b, kClassLibraryId, 3); }, "library"},
        {"no message end", [](auto& b) { b.resize(kMessageEnd); }, "ends early"},
        {"a second object", [](auto& b) { b[kMessageEnd] = 0x05; }, "type 5"},
        {"another record type", [](auto& b) { b[kClassRecord] = 0x04; }, "type 4"},
        {"a member of another kind", [](auto& b) { b[kFirstValue - 4 - 7 - 7] = 0x01; },
         "not a primitive"},
        {"a 64-bit member", [](auto& b) { b[kFirstValue - 4 - 7] = 0x09; }, "32-bit"},
        {"a huge member count", [](auto& b) { PutInt32At(b, kObjectId + 4 + 1 + 10, 1 << 30); },
         "members"},
        {"a text length past five bytes",
         [](auto& b) {
             // The length byte and the single letter of the library name give way to six bytes.
             // The first five all have the continuation bit set, so the length would need a sixth
             // byte, one more than the format allows.
             b.erase(b.begin() + 0x16, b.begin() + 0x18);
             b.insert(b.begin() + 0x16, {0xff, 0xff, 0xff, 0xff, 0xff, 0x01});
         },
         "out of range"},
        {"a library id twice",
         [](auto& b) {
             // Copied out first, because inserting a vector's own range into itself is not allowed
             // and may move the storage.
             const std::vector<uint8_t> library(b.begin() + 0x11, b.begin() + kClassRecord);
             b.insert(b.begin() + kClassRecord, library.begin(), library.end());
         },
         "twice"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = Fixture("short-library.dat");
        c.apply(bytes);
        const NrbfReadResult read = ReadNrbf(bytes);
        EXPECT_FALSE(read.object);
        // The reason is checked too, so a case cannot pass by being refused for something other
        // than its own damage.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(NrbfCodec, OnlyAPlayerDataWithItsSevenMembersIsAPlayerRecord) {
    const NrbfObject good = ToNrbfObject(PlayerData{1, 2, 3, 4, 5, 6, 7});
    // Members are matched by name, not by position, so swapping the first and the last still gives
    // the same record.
    NrbfObject reordered = good;
    std::swap(reordered.members[0], reordered.members[6]);
    std::string error;
    EXPECT_EQ(FromNrbfObject<PlayerData>(reordered, &error), (PlayerData{1, 2, 3, 4, 5, 6, 7}))
        << error;

    NrbfObject otherClass = good;
    otherClass.className = "Settings";
    NrbfObject missing = good;
    missing.members.pop_back();
    // The list still has seven entries, so counting them would not be enough to notice the
    // repeated name.
    NrbfObject twice = good;
    twice.members[1].first = "CURRENT_LEVEL";
    NrbfObject renamed = good;
    renamed.members[3].first = "COINS";
    for (const NrbfObject& bad : {otherClass, missing, twice, renamed}) {
        error.clear();
        EXPECT_FALSE(FromNrbfObject<PlayerData>(bad, &error));
        EXPECT_FALSE(error.empty());
        // These bytes are well formed and differ only in what they describe, so the refusal must
        // also hold on the way from bytes to record.
        EXPECT_FALSE(DecodeNrbf<PlayerData>(WriteNrbf(bad), nullptr));
    }
}

}  // namespace
}  // namespace twofold
