// The script mode's bubble tokens: "." (empty slot), a number, or a special bubble letter
// with an optional ":V" value.
#pragma once

#include <optional>
#include <string>

#include "rules/BubbleTypes.h"

namespace twofold {

class Bubble;

// The largest value a token may give a bubble (2^24).
constexpr int kMaxTokenValue = 1 << 24;

struct BubbleToken {
    bool empty = false;  // "." : no bubble
    BubbleTypes type = BubbleTypes::BUBBLE;
    // The bubble's value; for a special without ":V", its template's value.
    std::optional<int> value;
};

// Reads a token; nullopt when it is not one (a number must be a power of two from 2 to
// kMaxTokenValue, a special's value from 0 to kMaxTokenValue).
std::optional<BubbleToken> ParseBubbleToken(const std::string& text);
// How the dump writes a bubble: "8", "M:0".
std::string BubbleTokenText(const Bubble& bubble);

}  // namespace twofold
