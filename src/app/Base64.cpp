// The base64 codec.
#include "app/Base64.h"

#include <array>
#include <cstdint>

namespace twofold {

namespace {

// Turns bytes into padded base64 text and back, three bytes to four characters at a time, by way
// of a 24-bit group held in a uint32_t. The encoder looks characters up in the alphabet by six-bit
// value, and the decoder uses the inverse table, built from that same string, so the two
// directions agree. Malformed text gives nullopt, not the bytes decoded so far.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or -1 for a character outside the alphabet.
constexpr std::array<int8_t, 256> Sextets() {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    // Rounded up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t byte = k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u;
            group = (group << 8) | byte;
        }
        // n bytes fill n + 1 characters and '=' takes the rest: "A" makes the group 0x410000,
        // written "QQ==".
        for (size_t k = 0; k < 4; ++k)
            text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63u] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    static constexpr std::array<int8_t, 256> kSextets = Sextets();
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding only at the end of the last group, at most two.
            if (c == '=' && last && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
            const int8_t sextet = kSextets[static_cast<unsigned char>(c)];
            // '=' has no sextet, so a misplaced one fails here; the padding test refuses "QQ=Q".
            if (sextet < 0 || padding > 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(sextet);
        }
        for (size_t k = 0; k < 3 - padding; ++k)
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFFu);
    }
    return bytes;
}

}  // namespace twofold
