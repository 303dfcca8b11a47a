// The script mode's bubble tokens: "." (empty slot), a number, or a special bubble letter
// with an optional ":V" value.
#pragma once

#include <optional>
#include <string>

#include "rules/BubbleTypes.h"

namespace twofold {

class Bubble;

struct BubbleToken {
    bool empty = false;  // "." : no bubble
    BubbleTypes type = BubbleTypes::BUBBLE;
    // The bubble's value; for a special without ":V", its template's value.
    std::optional<int> value;
};

// Reads a token as the field's text form reads a cell (ParseCellToken); nullopt when it is
// not one.
std::optional<BubbleToken> ParseBubbleToken(const std::string& text);
// How the dump writes a bubble: "8", "M:0".
std::string BubbleTokenText(const Bubble& bubble);

}  // namespace twofold
