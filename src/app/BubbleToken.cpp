// Bubble tokens.
#include "app/BubbleToken.h"

#include "grid/Bubble.h"
#include "grid/FieldText.h"

namespace twofold {

// Converts between token text and a bubble's type and value through the grid's own cell text
// functions, so scripts and the field share one notation.
std::optional<BubbleToken> ParseBubbleToken(const std::string& text) {
    bool ok = false;
    const std::optional<Cell> cell = ParseCellToken(text, ok);
    if (!ok) return std::nullopt;
    BubbleToken token;
    if (!cell) {
        // Bad text has already returned through ok, so a missing cell here means the empty slot.
        token.empty = true;
        return token;
    }
    token.type = cell->type;
    // A special written without ":V" keeps its template's value.
    if (cell->type == BubbleTypes::BUBBLE || text.size() > 1) token.value = cell->value;
    return token;
}

std::string BubbleTokenText(const Bubble& bubble) {
    return CellToken({bubble.type, bubble.value});
}

}  // namespace twofold
