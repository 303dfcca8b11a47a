// Reading and writing the field's text form.
#include "grid/FieldText.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace twofold {

namespace {

// The height of row 0 of a game, in row pitches.
constexpr int kFirstRowPitches = 4;

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end test is what refuses
    // "8x". Empty text fails through ec. A leading minus is read as a number, which leaves the
    // range checks to the callers.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

char LetterOf(BubbleTypes type) {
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
    // Only a number bubble gets here, and CellToken has already written those as digits.
    return '?';
}

}  // namespace

std::optional<BubbleTypes> SpecialOfLetter(char letter) {
    switch (letter) {
        case 'E':
            return BubbleTypes::EMPTY;
        case 'R':
            return BubbleTypes::ROCK;
        case 'M':
            return BubbleTypes::MAGNET;
        case 'Z':
            return BubbleTypes::ELECTRIC;
        case 'F':
            return BubbleTypes::FIREBALL;
        default:
            return std::nullopt;
    }
}

std::optional<Cell> ParseCellToken(std::string_view token, bool& ok) {
    // Set first, so that each early return below reports a malformed token; only the free slot
    // returns nullopt with ok true.
    ok = false;
    if (token == ".") {
        ok = true;
        return std::nullopt;
    }
    if (token.empty()) return std::nullopt;
    if (token[0] >= '0' && token[0] <= '9') {
        const auto v = ParseInt(token);
        // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 12 & 11 is
        // 8 and fails. The test for less than 2 is needed as well, since 0 and 1 would pass the
        // bit test.
        if (!v || *v < 2 || *v > kMaxTokenValue || (*v & (*v - 1)) != 0) return std::nullopt;
        ok = true;
        return Cell{BubbleTypes::BUBBLE, *v};
    }
    const auto type = SpecialOfLetter(token[0]);
    if (!type) return std::nullopt;
    Cell cell{*type, 0};
    if (token.size() > 1) {
        if (token[1] != ':') return std::nullopt;
        // "M:" leaves empty text here and is refused, while a bare "M" skips this block and keeps
        // the value 0.
        const auto v = ParseInt(token.substr(2));
        if (!v || *v < 0 || *v > kMaxTokenValue) return std::nullopt;
        cell.value = *v;
    }
    ok = true;
    return cell;
}

std::string CellToken(const Cell& cell) {
    if (cell.type == BubbleTypes::BUBBLE) return std::to_string(cell.value);
    return std::string(1, LetterOf(cell.type)) + ":" + std::to_string(cell.value);
}

std::optional<Field> ParseField(std::string_view text, float rowPitch) {
    std::vector<FieldRow> topDown;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;)
            tokens.push_back(w);
        // A blank line is skipped and makes no row; an empty row has to be written as eight dots.
        // Text with no tokens at all gives a field without rows, not nullopt.
        if (tokens.empty()) continue;
        if (tokens.size() != static_cast<size_t>(GameConstants::BUBBLE_COUNT_IN_A_ROW)) {
            return std::nullopt;
        }
        FieldRow row;
        for (size_t s = 0; s < tokens.size(); ++s) {
            bool ok = false;
            row.cells[s] = ParseCellToken(tokens[s], ok);
            if (!ok) return std::nullopt;
        }
        topDown.push_back(row);
    }
    Field field;
    // The text runs from the top down but rows are stored from the bottom up, so the last line
    // becomes row 0. For three lines at pitch 1 the last gets i = 0, height 4 and a right lean,
    // and the first gets i = 2, height 6 and a right lean again.
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
        const int i = field.Count();
        it->y = static_cast<float>(kFirstRowPitches + i) * rowPitch;
        it->rightLeaning = i % 2 == 0;
        field.rows.push_back(*it);
    }
    return field;
}

// Heights and leanings are not written. Reading the text back gives them the values of a game
// start, whatever the printed field had.
std::string PrintField(const Field& field) {
    std::string out;
    for (auto it = field.rows.rbegin(); it != field.rows.rend(); ++it) {
        for (size_t s = 0; s < it->cells.size(); ++s) {
            if (s > 0) out += ' ';
            out += it->cells[s] ? CellToken(*it->cells[s]) : ".";
        }
        out += '\n';
    }
    return out;
}

}  // namespace twofold
