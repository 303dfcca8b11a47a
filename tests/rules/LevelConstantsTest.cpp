// Checks the level tables entry by entry against the published level design, and the clamp.
#include "rules/LevelConstants.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace twofold {
namespace {

using Table = LevelConstants::Table;

// Every level from firstLevel to lastLevel holds entries[level % 16].
struct LevelRange {
    int firstLevel;
    // Inclusive, so the range after {0, 15} has to start at 16.
    int lastLevel;
    // The index is the level modulo 16, not the offset from firstLevel. The two agree at the start
    // of a range because the ranges begin at multiples of 16. A longer range repeats the row: in
    // {48, 79} levels 48 and 64 both read entries[0].
    std::array<int, 16> entries;
};

struct TableDesign {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // Not owned. It points at a table in LevelConstants, so copying a TableDesign never copies the
    // 1280 entries.
    const Table* table;
    // Must be in ascending order, without gaps or overlaps, and cover levels 0 to 1279; the test
    // stops if they do not.
    std::vector<LevelRange> ranges;
};

// The design as level ranges, every range written out, including the repeated second half of
// the merge targets and the rock-free stretches.
std::vector<TableDesign> Designs() {
    // To look up a level by hand, find its range and take the level modulo 16. Level 657 of
    // BUBBLES_IN_NEW_ROW lies in {656, 671}, and 657 % 16 is 1, which gives 1 where the
    // neighbouring ranges have 6. A change to one level in the middle of a long range means
    // splitting that range at multiples of 16, so that the rest keeps its values.
    return {
        {"MERGED_BUBBLES_FOR_LEVEL_COMPLETE",
         &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE,
         {
             {0, 15, {50, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {16, 31, {100, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {32, 47, {125, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {48, 79, {150, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {80, 95, {150, 100, 50, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {96, 159, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {160, 175, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {176, 239, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {240, 335, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {336, 399, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {400, 479, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {480, 495, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {496, 559, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {560, 639, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {640, 655, {50, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {656, 671, {100, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {672, 687, {125, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
             {688, 719, {150, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {720, 735, {150, 100, 50, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {736, 799, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {800, 815, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {816, 879, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {880, 975, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {976, 1039, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {1040, 1119, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {1120, 1135, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {1136, 1199, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {1200, 1263, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
             {1264,
              1279,
              {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 2000}},
         }},
        {"TIMES",
         &LevelConstants::TIMES,
         {
             {0, 15, {35, 20, 10, 7, 10, 8, 10, 7, 20, 10, 15, 7, 20, 20, 9, 7}},
             {16, 31, {35, 20, 10, 7, 10, 8, 10, 7, 20, 10, 15, 7, 20, 20, 8, 6}},
             {32, 47, {30, 20, 10, 6, 10, 8, 10, 6, 20, 10, 15, 7, 20, 20, 7, 5}},
             {48, 63, {30, 20, 10, 5, 10, 8, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {64, 143, {25, 20, 10, 5, 10, 8, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {144, 159, {25, 20, 9, 5, 10, 7, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {160, 303, {25, 15, 9, 5, 10, 7, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {304, 319, {25, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {320, 351, {20, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {352, 463, {25, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
             {464, 591, {25, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 20, 20, 5, 4}},
             {592, 623, {35, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 20, 20, 5, 4}},
             {624, 639, {35, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 25, 20, 5, 30}},
             {640, 655, {20, 20, 7, 5, 15, 8, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
             {656, 783, {20, 20, 7, 5, 10, 8, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
             {784, 799, {20, 20, 7, 5, 10, 7, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
             {800, 943, {20, 15, 7, 5, 10, 7, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
             {944, 1103, {20, 15, 7, 5, 10, 6, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
             {1104, 1263, {20, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 15, 15, 4, 4}},
             {1264, 1279, {20, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 15, 15, 4, 30}},
         }},
        {"BUBBLES_IN_NEW_ROW",
         &LevelConstants::BUBBLES_IN_NEW_ROW,
         {
             {0, 303, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {304, 319, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 2}},
             {320, 335, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {336, 415, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {416, 623, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 1}},
             {624, 639, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 3}},
             {640, 655, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {656, 671, {4, 1, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {672, 943, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {944, 959, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 2}},
             {960, 975, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {976, 1055, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
             {1056, 1263, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 1}},
             {1264, 1279, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 3}},
         }},
        {"BUBBLE_EMPTY_IN_LEVEL",
         &LevelConstants::BUBBLE_EMPTY_IN_LEVEL,
         {
             {0, 1279, {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
         }},
        {"BUBBLE_ROCK_IN_LEVEL",
         &LevelConstants::BUBBLE_ROCK_IN_LEVEL,
         {
             {0, 303, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
             {304, 319, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
             {320, 623, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
             {624, 639, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
             {640, 943, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
             {944, 959, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
             {960, 1263, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
             {1264, 1279, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}},
         }},
        {"BUBBLE_ELECTRIC_IN_LEVEL",
         &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL,
         {
             {0, 1279, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
         }},
        {"BUBBLE_MAGNET_IN_LEVEL",
         &LevelConstants::BUBBLE_MAGNET_IN_LEVEL,
         {
             {0, 399, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
             {400, 639, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
             {640, 1039, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
             {1040, 1279, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
         }},
    };
}

// Names the table in failure messages instead of dumping its bytes.
void PrintTo(const TableDesign& design, std::ostream* out) {
    *out << design.name;
}

// Needs no set-up of its own; it only carries the TableDesign parameter, so each table becomes a
// separate test that passes or fails alone.
class LevelTableDesign : public testing::TestWithParam<TableDesign> {};

// Walks the ranges in order, derives the expected value of each level and collects the
// differences, then reports them in one failure. The structural checks use ASSERT because the walk
// means nothing once the size or the ranges are wrong, whereas wrong entries are gathered to the
// end.
TEST_P(LevelTableDesign, EveryLevelMatchesItsRange) {
    const TableDesign& design = GetParam();
    const Table& table = *design.table;
    // Fatal, because the loop below indexes up to level 1279 and would read past the end of a
    // shorter table.
    ASSERT_EQ(table.size(), 1280u);

    // The first level not yet covered by a range. It starts at 0, so the first range has to begin
    // there.
    int nextLevel = 0;
    // Collected instead of asserted one by one: a table shifted by a single entry would otherwise
    // print hundreds of separate failures.
    std::vector<std::string> mismatches;
    for (const LevelRange& range : design.ranges) {
        // Catches gaps and overlaps alike. After {0, 15} the next level is 16, so a range starting
        // at 17 would leave level 16 unchecked and one starting at 15 would check it against two
        // rows.
        ASSERT_EQ(range.firstLevel, nextLevel) << "design ranges must be contiguous";
        for (int level = range.firstLevel; level <= range.lastLevel; ++level) {
            // For level 324 of BUBBLES_IN_NEW_ROW the range is {320, 335} and 324 % 16 is 4, so
            // the expected value is 6.
            const int expected = range.entries[level % 16];
            if (table[level] != expected) {
                mismatches.push_back("level " + std::to_string(level) + ": " +
                                     std::to_string(table[level]) + " instead of " +
                                     std::to_string(expected));
            }
        }
        nextLevel = range.lastLevel + 1;
    }
    // The contiguity check cannot see a missing tail, since no further range follows to expose it.
    // An empty range list also ends here, with nextLevel still 0.
    ASSERT_EQ(nextLevel, 1280) << "design ranges must reach the last level";

    std::string shown;
    // Only the first ten mismatches are spelled out; the message below still gives the full count.
    for (std::size_t i = 0; i < mismatches.size() && i < 10; ++i) {
        shown += "\n  " + mismatches[i];
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " wrong entries:" << shown;
}

// Designs() runs while the tests are being registered. It only takes the addresses of the tables,
// so their contents are not read until a test body runs.
INSTANTIATE_TEST_SUITE_P(AllTables, LevelTableDesign, testing::ValuesIn(Designs()),
                         [](const testing::TestParamInfo<TableDesign>& info) {
                             // Replaces the default numeric suffix, so a test is listed and
                             // filtered as, for example, EveryLevelMatchesItsRange/TIMES.
                             return std::string(info.param.name);
                         });

// Single entries that play decides on, read straight off the design.
struct LevelEntry {
    // A label for the failure message. Several rows share one, which is why the message adds the
    // level.
    const char* name;
    const Table* table;
    // Zero-based and used as an index without clamping, so it must stay within 0 to 1279.
    int level;
    int expected;
};

// States values by absolute level, without the ranges or the modulo step, so a slip in
// transcribing the design above does not go unnoticed at these levels.
TEST(LevelTables, KeyLevels) {
    // Many rows come in groups that straddle a block boundary. Levels 300, 316 and 332 all fall on
    // entry 12 of their blocks, yet rock is 1, 0 and 1, which pins the exception to the block 304
    // to 319. Levels 399 and 415 do the same on entry 15 for the point where the magnet stops.
    const LevelEntry entries[] = {
        // The first level: four bubbles a row, 35 seconds, 50 merges, no special bubble.
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 0, 50},
        {"times", &LevelConstants::TIMES, 0, 35},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 0, 4},
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 0, 0},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 0, 0},
        {"electric", &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL, 0, 0},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 0, 0},
        // Level 5 and level 15 allow every special bubble.
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 5, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 5, 1},
        {"electric", &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL, 5, 1},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 5, 1},
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 15, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 15, 1},
        {"electric", &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL, 15, 1},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 15, 1},
        // Level 415 allows all but the magnet; level 399 still has it.
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 415, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 415, 1},
        {"electric", &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL, 415, 1},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 415, 0},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 399, 1},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 1039, 1},
        {"magnet", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 1055, 0},
        // Level 316 allows EMPTY but no rock; level 12 allows both.
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 316, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 316, 0},
        {"empty", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 12, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 12, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 300, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 332, 1},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 636, 0},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 956, 0},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 1276, 0},
        {"rock", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 1277, 1},
        // The last level needs 2000 merges and gives 30 seconds; its neighbours do not.
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1279, 2000},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1278, 50},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 639, 50},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1264, 150},
        {"times", &LevelConstants::TIMES, 1279, 30},
        {"times", &LevelConstants::TIMES, 1263, 4},
        {"times", &LevelConstants::TIMES, 639, 30},
        // The second half restarts the merge targets from the first block.
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 640, 50},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 656, 100},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 672, 125},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1120, 150},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1121, 50},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1124, 50},
        {"merged", &LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, 1204, 100},
        // Odd ones out of the row timer and the new-row counts.
        {"times", &LevelConstants::TIMES, 320, 20},
        {"times", &LevelConstants::TIMES, 352, 25},
        {"times", &LevelConstants::TIMES, 592, 35},
        {"times", &LevelConstants::TIMES, 636, 25},
        {"times", &LevelConstants::TIMES, 644, 15},
        {"times", &LevelConstants::TIMES, 660, 10},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 657, 1},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 324, 6},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 316, 4},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 415, 2},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 431, 1},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 639, 3},
        {"new row", &LevelConstants::BUBBLES_IN_NEW_ROW, 1279, 3},
    };
    for (const LevelEntry& entry : entries) {
        // The parentheses matter: indexing binds tighter than dereferencing, so without them the
        // level would step through memory from the table pointer instead of selecting an entry.
        EXPECT_EQ((*entry.table)[entry.level], entry.expected)
            << entry.name << " at level " << entry.level;
    }
}

// Checks bounds without consulting the design, so a stray value typed into both the table and its
// ranges is still caught if it falls outside them.
TEST(LevelTables, ValuesStayInTheirRanges) {
    struct Range {
        const char* name;
        const Table* table;
        // Both bounds are inclusive and tight: TIMES, for instance, reaches 4 at level 1263 and 35
        // at level 0. A design change beyond a bound has to widen it here as well.
        int low;
        int high;
    };
    // The merge targets are left out because the 2000 of the last level would stretch the upper
    // bound until it tested nothing useful for the others.
    const Range ranges[] = {
        {"TIMES", &LevelConstants::TIMES, 4, 35},
        {"BUBBLES_IN_NEW_ROW", &LevelConstants::BUBBLES_IN_NEW_ROW, 1, 6},
        {"BUBBLE_EMPTY_IN_LEVEL", &LevelConstants::BUBBLE_EMPTY_IN_LEVEL, 0, 1},
        {"BUBBLE_ROCK_IN_LEVEL", &LevelConstants::BUBBLE_ROCK_IN_LEVEL, 0, 1},
        {"BUBBLE_ELECTRIC_IN_LEVEL", &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL, 0, 1},
        {"BUBBLE_MAGNET_IN_LEVEL", &LevelConstants::BUBBLE_MAGNET_IN_LEVEL, 0, 1},
    };
    for (const Range& range : ranges) {
        for (int level = 0; level < 1280; ++level) {
            const int value = (*range.table)[level];
            EXPECT_TRUE(value >= range.low && value <= range.high)
                << range.name << " at level " << level << " is " << value;
        }
    }

    const Table& merged = LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE;
    // Stops at level 1278, so the exceptional last level is held to its exact value afterwards
    // instead of to the range of 50 to 150.
    for (int level = 0; level < 1279; ++level) {
        EXPECT_TRUE(merged[level] >= 50 && merged[level] <= 150)
            << "merge target at level " << level << " is " << merged[level];
    }
    EXPECT_EQ(merged[1279], 2000);
}

TEST(LevelTables, ClampKeepsIndicesInsideTheTables) {
    // The pairs sit on both sides of each limit: -1 and 0 at the bottom, 1279 and 1280 at the top.
    // INT_MIN and INT_MAX show that the extremes of int land on the same ends. The outer double
    // braces are for std::array, which wraps a built-in array.
    const std::array<std::array<int, 2>, 8> cases = {{
        {INT_MIN, 0},
        {-1, 0},
        {0, 0},
        {1, 1},
        {1279, 1279},
        {1280, 1279},
        {5000, 1279},
        {INT_MAX, 1279},
    }};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(LevelConstants::Clamp(level), expected) << "level " << level;
    }
    // Follows the path from an out-of-range level to a table value: 1300 clamps to 1279, whose
    // time is 30. Stopping one level short, at 1278, would give 4, so the result also shows which
    // entry was reached.
    EXPECT_EQ(LevelConstants::TIMES[LevelConstants::Clamp(1300)], 30);
}

TEST(LevelTables, LevelPoint) {
    // One value shared by the levels, not a table, so neither an index nor the clamp is involved.
    EXPECT_EQ(LevelConstants::LEVEL_POINT, 100);
}

}  // namespace
}  // namespace twofold
