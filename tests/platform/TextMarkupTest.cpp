// Size markup: lines, runs, nesting, sizes carried over line breaks, malformed tags kept.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/TextMarkup.h"

namespace {

using engine::ParseTextMarkup;
using engine::TextLine;
using engine::TextRun;

// In the expected lines, each line is its list of runs followed by the line's size, and each run
// is its text followed by its own size.
struct Case {
    const char* name;
    std::string text;
    std::vector<TextLine> lines;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw contents.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TextMarkupCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextMarkupCases, SplitsIntoLinesAndRuns) {
    EXPECT_EQ(ParseTextMarkup(GetParam().text, 40.0f), GetParam().lines);
}

// A line is as large as its largest run: "+900" at 60 and "pts." at 45 make a line of 60. Closing
// tags step back one level at a time, from 30 to 20 to 40. The case names become test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TextMarkupCases,
    ::testing::Values(
        Case{"Plain", "128", {{{{"128", 40}}, 40}}}, Case{"Empty", "", {{{}, 40}}},
        Case{"LevelBanner",
             "LEVEL 10\n<size=60>+900<size=45>pts.",
             {{{{"LEVEL 10", 40}}, 40}, {{{"+900", 60}, {"pts.", 45}}, 60}}},
        Case{"ClosingTagRestoresOuterSize",
             "a<size=20>b<size=30>c</size>d</size>e",
             {{{{"a", 40}, {"b", 20}, {"c", 30}, {"d", 20}, {"e", 40}}, 40}}},
        Case{"SizeCarriesOverLineBreaks", "<size=60>x\ny", {{{{"x", 60}}, 60}, {{{"y", 60}}, 60}}},
        Case{"EmptyLineTakesSizeInForce",
             "a\n<size=70>\nb",
             {{{{"a", 40}}, 40}, {{}, 70}, {{{"b", 70}}, 70}}},
        Case{"TrailingBreakMakesEmptyLine", "a\n", {{{{"a", 40}}, 40}, {{}, 40}}},
        Case{"DecimalSize", "<size=12.5>s", {{{{"s", 12.5f}}, 12.5f}}},
        Case{"MalformedTagsStayText",
             "<size=>a<size=x>b<size=-3>c<size=10",
             {{{{"<size=>a<size=x>b<size=-3>c<size=10", 40}}, 40}}},
        Case{"ZeroSizeStaysText", "<size=0>z", {{{{"<size=0>z", 40}}, 40}}},
        Case{"UnmatchedCloseStaysText", "a</size>b", {{{{"a</size>b", 40}}, 40}}},
        Case{"OtherTagsStayText", "<b>bold</b>", {{{{"<b>bold</b>", 40}}, 40}}},
        Case{"Utf8PassesThrough", "\xc3\xa9t\xc3\xa9", {{{{"\xc3\xa9t\xc3\xa9", 40}}, 40}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
