// Bubble tokens.
#include "app/BubbleToken.h"

#include <charconv>

#include "grid/Bubble.h"
#include "grid/FieldText.h"

namespace twofold {

namespace {

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number token: a power of two from 2 to kMaxTokenValue.
bool IsNumberValue(int v) {
    return v >= 2 && v <= kMaxTokenValue && (v & (v - 1)) == 0;
}

}  // namespace

std::optional<BubbleToken> ParseBubbleToken(const std::string& text) {
    BubbleToken token;
    if (text == ".") {
        token.empty = true;
        return token;
    }
    if (text.empty()) return std::nullopt;
    if (text[0] >= '0' && text[0] <= '9') {
        const auto v = ParseInt(text);
        if (!v || !IsNumberValue(*v)) return std::nullopt;
        token.value = *v;
        return token;
    }
    const std::optional<BubbleTypes> special = SpecialOfLetter(text[0]);
    if (!special) return std::nullopt;
    token.type = *special;
    if (text.size() == 1) return token;
    if (text[1] != ':') return std::nullopt;
    const auto v = ParseInt(text.substr(2));
    if (!v || *v < 0 || *v > kMaxTokenValue) return std::nullopt;
    token.value = *v;
    return token;
}

std::string BubbleTokenText(const Bubble& bubble) {
    return CellToken({bubble.type, bubble.value});
}

}  // namespace twofold
