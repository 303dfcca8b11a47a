// The command line: options, values, and the combinations that make no sense.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace twofold {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const Options o = ParseCommandLine({"--headless", "--screenshot", "a.png", "--frames", "5",
                                        "--size", "320x480", "--seed", "42", "--data-dir", "d"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(ParseCommandLine({}).width, 540);
    EXPECT_TRUE(ParseCommandLine({"--stats", "--size", "320x480"}).stats);
    EXPECT_FALSE(ParseCommandLine({}).stats);
}

TEST(CommandLine, RejectsWhatCannotBeUsed) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--headless", "--frames", "-1"},
        {"--headless", "--frames", "ten"},
        {"--headless", "--frames", "5x"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--seed", "-3"},
        {"--data-dir", ""},
        {"--frames", "3"},
        {"--screenshot", "a.png"},
        {"--headless", "--script", "s", "--screenshot", "a.png"},
        {"--headless", "--script", "s", "--frames", "2"},
        {"--headless", "--stats"},
        {"--headless", "--screenshot", "a.png", "--stats"},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_THROW(ParseCommandLine(args), UsageError) << joined;
    }
}

}  // namespace
}  // namespace twofold
