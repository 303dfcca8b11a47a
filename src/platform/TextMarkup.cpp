// The size markup parser.
#include "platform/TextMarkup.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// The number of a "<size=N>" tag at the start of text and the tag's length.
std::optional<std::pair<float, size_t>> OpeningTag(std::string_view text) {
    constexpr std::string_view kOpen = "<size=";
    if (!text.starts_with(kOpen)) return std::nullopt;
    const size_t close = text.find('>', kOpen.size());
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(kOpen.size(), close - kOpen.size());
    // Only digits and one point pass, so "+5", "1e3" and " 12" are refused although strtof would
    // read them. An empty number or a lone point fails for want of a digit.
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    // Copied to a string because strtof needs a terminating null, which a view does not promise.
    const float value = std::strtof(std::string(number).c_str(), nullptr);
    if (value <= 0.0f) return std::nullopt;
    // The length counts the closing bracket: "<size=20>" gives 20 and 9.
    return std::make_pair(value, close + 1);
}

// Holds at least one line from construction until Finish, which is what makes lines_.back() valid
// in the other methods.
class Builder {
public:
    explicit Builder(float size) { lines_.push_back({{}, size}); }

    void Append(char c, float size) {
        TextLine& line = lines_.back();
        // A run starts only when a character needs it, so no run is empty and tags that change
        // nothing in the end do not split the text.
        if (line.runs.empty() || line.runs.back().size != size) line.runs.push_back({"", size});
        line.runs.back().text.push_back(c);
    }
    void NewLine(float size) { lines_.push_back({{}, size}); }
    // The current line takes the size now in force if it has no text yet.
    void SizeChanged(float size) {
        if (lines_.back().runs.empty()) lines_.back().size = size;
    }
    std::vector<TextLine> Finish() {
        for (TextLine& line : lines_) {
            if (line.runs.empty()) continue;
            // Starts from the first run and not from the line's opening size, so a line written
            // wholly in small text gets the small size.
            line.size = line.runs.front().size;
            for (const TextRun& run : line.runs)
                line.size = std::max(line.size, run.size);
        }
        return std::move(lines_);
    }

private:
    std::vector<TextLine> lines_;
};

}  // namespace

// The sizes in force form a stack with baseSize at the bottom, which is never popped. With base
// 36, "a<size=20>b</size>" gives one line of size 36 with runs of 36 and 20.
std::vector<TextLine> ParseTextMarkup(std::string_view text, float baseSize) {
    constexpr std::string_view kClose = "</size>";
    std::vector<float> sizes{baseSize};
    Builder out(baseSize);
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '\n') {
            out.NewLine(sizes.back());
            ++i;
            continue;
        }
        if (auto tag = OpeningTag(rest)) {
            sizes.push_back(tag->first);
            out.SizeChanged(sizes.back());
            i += tag->second;
            continue;
        }
        if (rest.starts_with(kClose) && sizes.size() > 1) {
            sizes.pop_back();
            out.SizeChanged(sizes.back());
            i += kClose.size();
            continue;
        }
        // A malformed tag lands here too: its "<" is kept as text and the scan goes on at the next
        // byte.
        out.Append(rest[0], sizes.back());
        ++i;
    }
    return out.Finish();
}

}  // namespace engine
