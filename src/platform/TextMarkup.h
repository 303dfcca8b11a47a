// Text with size markup split into lines and runs of one font size each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    float size = 0.0f;  // font size in points
    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    // The largest size on the line; an empty line has the size in force where it stands.
    float size = 0.0f;
    bool operator==(const TextLine&) const = default;
};

// Splits text at "\n" and at size tags. "<size=N>" (N a positive number) sets the size until
// the next size tag or until a matching "</size>" restores the one before; a size carries
// over line breaks. A tag that is not well formed, and a "</size>" with nothing to close,
// stay in the text as written.
std::vector<TextLine> ParseTextMarkup(std::string_view text, float baseSize);

}  // namespace engine
