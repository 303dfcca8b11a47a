// Bubble tokens.
#include "app/BubbleToken.h"

#include <charconv>

#include "grid/Bubble.h"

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

char Letter(BubbleTypes type) {
    switch (type) {
        case BubbleTypes::EMPTY:
            return 'E';
        case BubbleTypes::ROCK:
            return 'R';
        case BubbleTypes::MAGNET:
            return 'M';
        case BubbleTypes::ELECTRIC:
            return 'Z';
        case BubbleTypes::FIREBALL:
            return 'F';
        case BubbleTypes::BUBBLE:
            break;
    }
    return '?';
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
    switch (text[0]) {
        case 'E':
            token.type = BubbleTypes::EMPTY;
            break;
        case 'R':
            token.type = BubbleTypes::ROCK;
            break;
        case 'M':
            token.type = BubbleTypes::MAGNET;
            break;
        case 'Z':
            token.type = BubbleTypes::ELECTRIC;
            break;
        case 'F':
            token.type = BubbleTypes::FIREBALL;
            break;
        default:
            return std::nullopt;
    }
    if (text.size() == 1) return token;
    if (text[1] != ':') return std::nullopt;
    const auto v = ParseInt(text.substr(2));
    if (!v || *v < 0 || *v > kMaxTokenValue) return std::nullopt;
    token.value = *v;
    return token;
}

std::string BubbleTokenText(const Bubble& bubble) {
    if (bubble.type == BubbleTypes::BUBBLE) return std::to_string(bubble.value);
    return std::string(1, Letter(bubble.type)) + ":" + std::to_string(bubble.value);
}

}  // namespace twofold
