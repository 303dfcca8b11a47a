// Writing and reading one object of 32-bit integer members in the serialized object format.
#include "persistence/NrbfCodec.h"

#include <map>
#include <stdexcept>

namespace twofold {

namespace {

// Turns one object of named 32-bit integers into a stream of tagged records and back. WriteNrbf
// lays the records down in a fixed order. ReadNrbf walks them with a Reader, collects libraries by
// id and passes the class record to ReadClass, so a library has to come before the class that
// refers to it. Format errors found on the way are thrown as Malformed, which ReadNrbf catches and
// returns as text.
enum RecordType : uint8_t {
    kSerializedStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
};
constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kPrimitiveTypeInt32 = 8;
// Written both as the header's root id and as the object's own id, which ReadClass requires to be
// equal.
constexpr int32_t kObjectId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kLibraryId = 2;
// More members than a record of this game could hold; it also bounds the work on bad input.
constexpr int32_t kMaxMembers = 1024;

// Writes the low byte first whatever the machine's byte order: 258 becomes 02 01 00 00. The
// unsigned copy lets negative values shift as plain bits, so -1 becomes FF FF FF FF.
void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(bits >> shift));
}

// A length prefix of 7 bits per byte, low bits first, then the bytes.
void PutString(std::vector<uint8_t>& out, const std::string& text) {
    auto length = static_cast<uint32_t>(text.size());
    // A length of 300 gives AC 02: the low seven bits, 2C, with the continuation bit set, then 300
    // >> 7 = 2. Testing at the end lets an empty text still write its single 0 byte.
    do {
        uint8_t byte = length & 0x7f;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        out.push_back(byte);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
}

// Thrown inside the reader only; ReadNrbf turns it into the result's error.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A cursor over bytes it does not own, which must outlive it. Each read checks the remaining size
// before touching the data and then moves the offset on.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }

    uint8_t Byte() {
        Need(1);
        return bytes_[offset_++];
    }
    int32_t Int32() {
        Need(4);
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<uint32_t>(bytes_[offset_ + i]) << (8 * i);
        offset_ += 4;
        return static_cast<int32_t>(bits);
    }
    std::string String() {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t byte = Byte();
            // The fifth byte supplies bits 28 to 30. The cap of 0x07 keeps the length within 31
            // bits and also excludes a continuation bit, so there is no sixth byte.
            if (i == 4 && byte > 0x07) throw Malformed("a text length is out of range");
            length |= static_cast<uint32_t>(byte & 0x7f) << (7 * i);
            if ((byte & 0x80) == 0) break;
        }
        // Checked before the string is built, so a huge claimed length fails without allocating
        // for it.
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return text;
    }

private:
    void Need(size_t count) {
        // Comparing with what remains avoids the overflow that offset_ + count could have. offset_
        // never passes the end, so remaining() cannot wrap.
        if (count > remaining()) {
            throw Malformed("the data ends early at byte " + std::to_string(bytes_.size()));
        }
    }

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

// The record is stored in columns: all names, one kind byte per member, one type byte per member,
// the library id, then all values. The names are therefore gathered first and paired with their
// values in the last loop.
NrbfObject ReadClass(Reader& in, const std::map<int32_t, std::string>& libraries, int32_t rootId) {
    NrbfObject object;
    const int32_t objectId = in.Int32();
    object.className = in.String();
    const int32_t count = in.Int32();
    if (count < 0 || count > kMaxMembers) {
        throw Malformed("the class has " + std::to_string(count) + " members");
    }
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i)
        names.push_back(in.String());
    for (const std::string& name : names) {
        if (in.Byte() != kBinaryTypePrimitive) {
            throw Malformed("the member " + name + " is not a primitive");
        }
    }
    for (const std::string& name : names) {
        // Every member has to be of this type, because the value loop takes exactly four bytes for
        // each.
        if (in.Byte() != kPrimitiveTypeInt32) {
            throw Malformed("the member " + name + " is not a 32-bit integer");
        }
    }
    const auto library = libraries.find(in.Int32());
    if (library == libraries.end()) throw Malformed("the class names no library of the data");
    object.libraryName = library->second;
    for (std::string& name : names)
        object.members.emplace_back(std::move(name), in.Int32());
    if (objectId != rootId) throw Malformed("the object is not the root the header names");
    return object;
}

}  // namespace

std::vector<uint8_t> WriteNrbf(const NrbfObject& object) {
    std::vector<uint8_t> out;
    out.push_back(kSerializedStreamHeader);
    PutInt32(out, kObjectId);
    PutInt32(out, kHeaderId);
    // Major version 1, then minor version 0; ReadNrbf refuses other values.
    PutInt32(out, 1);
    PutInt32(out, 0);
    out.push_back(kBinaryLibrary);
    PutInt32(out, kLibraryId);
    PutString(out, object.libraryName);
    out.push_back(kClassWithMembersAndTypes);
    PutInt32(out, kObjectId);
    PutString(out, object.className);
    PutInt32(out, static_cast<int32_t>(object.members.size()));
    for (const auto& member : object.members)
        PutString(out, member.first);
    // One byte per member in each run: seven members give seven 0 bytes, then seven 8 bytes.
    out.insert(out.end(), object.members.size(), kBinaryTypePrimitive);
    out.insert(out.end(), object.members.size(), kPrimitiveTypeInt32);
    // Has to match the id in the library record above, or ReadClass cannot find the library.
    PutInt32(out, kLibraryId);
    for (const auto& member : object.members)
        PutInt32(out, member.second);
    out.push_back(kMessageEnd);
    return out;
}

NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {std::nullopt, "the data is empty"};
    if (bytes.size() > kNrbfMaxBytes) {
        return {std::nullopt, "the data is larger than the " + std::to_string(kNrbfMaxBytes) +
                                  " bytes a record can take"};
    }
    Reader in(bytes);
    try {
        if (in.Byte() != kSerializedStreamHeader) {
            throw Malformed("the data does not begin with a serialization header");
        }
        const int32_t rootId = in.Int32();
        in.Int32();  // the header id carries nothing for one object
        const int32_t major = in.Int32();
        const int32_t minor = in.Int32();
        if (major != 1 || minor != 0) throw Malformed("the format version is not 1.0");
        std::map<int32_t, std::string> libraries;
        std::optional<NrbfObject> object;
        for (;;) {
            // Taken before the type byte is read, so the error names the byte where the record
            // starts.
            const size_t at = in.offset();
            const uint8_t type = in.Byte();
            if (type == kMessageEnd) break;
            if (type == kBinaryLibrary) {
                const int32_t id = in.Int32();
                if (!libraries.emplace(id, in.String()).second) {
                    throw Malformed("the library id " + std::to_string(id) + " comes twice");
                }
            } else if (type == kClassWithMembersAndTypes && !object) {
                // Only the first class record gets here; a second one falls through to the error
                // below.
                object = ReadClass(in, libraries, rootId);
            } else {
                throw Malformed("unexpected record of type " + std::to_string(type) + " at byte " +
                                std::to_string(at));
            }
        }
        // A header followed directly by the message end parses without error but leaves nothing to
        // return.
        if (!object) throw Malformed("the data holds no object");
        return {std::move(object), ""};
    } catch (const Malformed& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace twofold
