// The field written as text, one line per row from the top row down to row 0 (as it looks on
// screen), eight tokens a line: "." for a free slot, a number for a number bubble (a power of
// two from 2 to 2^24), or E, R, M, Z, F for the special kinds, with ":V" for a value from 0
// to 2^24 (a special without one carries 0, as the special templates do).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid/Field.h"

namespace twofold {

// The largest value a token may give a bubble (2^24).
constexpr int kMaxTokenValue = 1 << 24;

// The special kind a token's letter names (E, R, M, Z, F), or nullopt.
std::optional<BubbleTypes> SpecialOfLetter(char letter);
// One token; nullopt for a free slot or a malformed token (ok says which).
std::optional<Cell> ParseCellToken(std::string_view token, bool& ok);
// "8", "M:0".
std::string CellToken(const Cell& cell);

// The rows laid out as a game start lays out its rows: row i at height (4 + i) row pitches,
// row 0 right-leaning and the leanings alternating. Nullopt when a line does not hold eight
// tokens or a token is malformed.
std::optional<Field> ParseField(std::string_view text, float rowPitch = 1.0f);
// The rows as ParseField reads them, tokens separated by one space, each line ended.
std::string PrintField(const Field& field);

}  // namespace twofold
