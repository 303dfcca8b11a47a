// What the game's script tests share: a field of rocks with gaps in its bottom row, and the
// dumps of a script run in a game through the binary.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"

namespace twofold::testing {

// Five rows of rocks over a bottom row with the pair of 4s a shot 4 merges with.
inline const std::string kRocksOverFours =
    "field\n"
    "R R R R R R R R\n"
    "R R R R R R R R\n"
    "R R R R R R R R\n"
    "R R R R R R R R\n"
    "R . . 4 4 . . R\n"
    "end\n";

// Runs the lines of before, "start game" and the script; for a player who has seen the help
// screen unless firstGame. The dumps it printed, one JSON object per line.
inline std::vector<nlohmann::json> GameDumps(const std::string& script,
                                             const std::string& before = "", int expectedExit = 0,
                                             bool firstGame = false) {
    const RunResult r = RunTwofold(
        {"--headless", "--script", "-", "--seed", "5"},
        before + (firstGame ? "" : "pref isHelpScreenShowed 1\n") + "start game\n" + script);
    EXPECT_EQ(r.exitCode, expectedExit) << r.err;
    return DumpLines(r.out);
}

}  // namespace twofold::testing
