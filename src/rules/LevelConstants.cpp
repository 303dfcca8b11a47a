// The level tables, written as runs of identical 16-level blocks and expanded at compile time.
#include "rules/LevelConstants.h"

#include <span>

namespace twofold {
namespace {

// Builds the seven per-level tables during compilation from short lists of block runs. Each list
// goes through Expand, which copies a run's 16 entries into every block the run spans and rejects
// a list with gaps. Two builder functions then patch the expanded table where runs would be wordy:
// a repeated half and a few single entries. The finished arrays initialise the static members at
// the end, so no table is computed while the game runs.
constexpr int kBlockLevels = 16;
constexpr int kBlockCount = LevelConstants::LEVEL_COUNT / kBlockLevels;
// Integer division drops a remainder, so a level count that is not a multiple of 16 has to stop
// here; 1280 / 16 gives 80 blocks, numbered 0 to 79.
static_assert(kBlockCount * kBlockLevels == LevelConstants::LEVEL_COUNT);

using Table = LevelConstants::Table;

// Blocks firstBlock to lastBlock all hold these entries; block b covers levels 16b to 16b+15.
struct BlockRun {
    int firstBlock;
    // Inclusive: a run from 3 to 4 fills two blocks, levels 48 to 79.
    int lastBlock;
    // A run listing fewer than 16 values still compiles, with zeros in the remaining positions, so
    // count the entries when editing one.
    std::array<int, kBlockLevels> entries;
};

// Fills blocks 0 to blockCount-1 from runs that must follow one another without gap or
// overlap; a mistake in a run list stops the build.
consteval Table Expand(std::span<const BlockRun> runs, int blockCount) {
    // Starts as all zeros; levels beyond blockCount blocks stay zero for the caller to fill.
    Table table{};
    int nextBlock = 0;
    for (const BlockRun& run : runs) {
        // Accepting nextBlock as the only valid start rules out gaps, overlaps and misordered runs
        // in one test.
        if (run.firstBlock != nextBlock || run.lastBlock < run.firstBlock ||
            run.lastBlock >= blockCount) {
            // Nothing is raised at run time: reaching a throw means the consteval call is no
            // constant expression, which the compiler reports as an error.
            throw "block runs must cover the blocks in order";
        }
        for (int block = run.firstBlock; block <= run.lastBlock; ++block) {
            for (int p = 0; p < kBlockLevels; ++p) {
                // For the merge goals, block 3 and position 11 give index 3 * 16 + 11 = 59, which
                // receives 75.
                table[block * kBlockLevels + p] = run.entries[p];
            }
        }
        nextBlock = run.lastBlock + 1;
    }
    // The loop compares each run only with the one before it, so a list that ends early is caught
    // here instead of leaving its last levels at zero.
    if (nextBlock != blockCount) {
        throw "block runs must reach the last block";
    }
    return table;
}

consteval Table Expand(std::span<const BlockRun> runs) {
    return Expand(runs, kBlockCount);
}

// The second half of the levels repeats the first; only the very last level differs.
constexpr BlockRun kMergedBubblesFirstHalf[] = {
    {0, 0, {50, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
    {1, 1, {100, 50, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
    {2, 2, {125, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 50, 50, 50, 50, 50}},
    {3, 4, {150, 100, 50, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {5, 5, {150, 100, 50, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {6, 9, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {10, 10, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {11, 14, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {15, 20, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {21, 24, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {25, 29, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {30, 30, {150, 50, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {31, 34, {150, 100, 75, 50, 50, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
    {35, 39, {150, 100, 75, 50, 100, 100, 50, 50, 100, 100, 100, 75, 50, 50, 50, 50}},
};
constexpr int kLastLevelMergedBubbles = 2000;

consteval Table BuildMergedBubbles() {
    // 640 levels are 40 whole blocks, so the run list above has to end at block 39.
    constexpr int half = LevelConstants::LEVEL_COUNT / 2;
    Table table = Expand(kMergedBubblesFirstHalf, kBlockCount / 2);
    for (int level = half; level < LevelConstants::LEVEL_COUNT; ++level) {
        // Reads only the half already expanded: level 650 takes level 10's 100.
        table[level] = table[level - half];
    }
    // Has to come after the copy, which writes level 639's 50 to index 1279.
    table.back() = kLastLevelMergedBubbles;
    return table;
}

// The halves differ here, so the runs cover all 80 blocks: level 0 has 35 seconds, level 640 has
// 20. Levels 639 and 1279 get 30 seconds where the blocks before them have 4 at that position.
constexpr BlockRun kTimes[] = {
    {0, 0, {35, 20, 10, 7, 10, 8, 10, 7, 20, 10, 15, 7, 20, 20, 9, 7}},
    {1, 1, {35, 20, 10, 7, 10, 8, 10, 7, 20, 10, 15, 7, 20, 20, 8, 6}},
    {2, 2, {30, 20, 10, 6, 10, 8, 10, 6, 20, 10, 15, 7, 20, 20, 7, 5}},
    {3, 3, {30, 20, 10, 5, 10, 8, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {4, 8, {25, 20, 10, 5, 10, 8, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {9, 9, {25, 20, 9, 5, 10, 7, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {10, 18, {25, 15, 9, 5, 10, 7, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {19, 19, {25, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {20, 21, {20, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {22, 28, {25, 15, 8, 5, 10, 6, 10, 5, 20, 10, 15, 5, 20, 20, 5, 4}},
    {29, 36, {25, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 20, 20, 5, 4}},
    {37, 38, {35, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 20, 20, 5, 4}},
    {39, 39, {35, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 25, 20, 5, 30}},
    {40, 40, {20, 20, 7, 5, 15, 8, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
    {41, 48, {20, 20, 7, 5, 10, 8, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
    {49, 49, {20, 20, 7, 5, 10, 7, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
    {50, 58, {20, 15, 7, 5, 10, 7, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
    {59, 68, {20, 15, 7, 5, 10, 6, 10, 5, 20, 10, 15, 5, 15, 15, 4, 4}},
    {69, 78, {20, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 15, 15, 4, 4}},
    {79, 79, {20, 15, 7, 4, 10, 5, 10, 4, 20, 10, 15, 4, 15, 15, 4, 30}},
};

// Entries range from 1 to 6, within the 8 slots of a row. Block 41 stands apart for position 1
// alone: level 657 gets 1 bubble where the other blocks have 6.
constexpr BlockRun kBubblesInNewRow[] = {
    {0, 18, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {19, 19, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 2}},
    {20, 20, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {21, 25, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {26, 38, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 1}},
    {39, 39, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 3}},
    {40, 40, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {41, 41, {4, 1, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {42, 58, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {59, 59, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 2}},
    {60, 60, {4, 6, 5, 5, 6, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {61, 65, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 2}},
    {66, 78, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 3, 2, 1, 1}},
    {79, 79, {4, 6, 5, 5, 4, 4, 5, 3, 5, 5, 6, 4, 4, 2, 1, 3}},
};

constexpr BlockRun kBubbleEmpty[] = {
    {0, 79, {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
};

// The last block of every twenty has no rock at position 12.
constexpr BlockRun kBubbleRock[] = {
    {0, 79, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
};
constexpr int kRockFreeBlocks[] = {19, 39, 59, 79};
constexpr int kRockFreePosition = 12;

consteval Table BuildBubbleRock() {
    Table table = Expand(kBubbleRock);
    for (int block : kRockFreeBlocks) {
        // Clears levels 316, 636, 956 and 1276, which keeps the list above a single run instead of
        // splitting it around four blocks.
        table[block * kBlockLevels + kRockFreePosition] = 0;
    }
    return table;
}

constexpr BlockRun kBubbleElectric[] = {
    {0, 79, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
};

// Position 15 is the only one that varies: level 399, in block 24, still has the flag, while level
// 415, in block 25, does not.
constexpr BlockRun kBubbleMagnet[] = {
    {0, 24, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {25, 39, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {40, 64, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {65, 79, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
};

}  // namespace

// Constant initialisation: the tables hold their values before any code runs.
constinit const Table LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE = BuildMergedBubbles();
constinit const Table LevelConstants::TIMES = Expand(kTimes);
constinit const Table LevelConstants::BUBBLES_IN_NEW_ROW = Expand(kBubblesInNewRow);
constinit const Table LevelConstants::BUBBLE_EMPTY_IN_LEVEL = Expand(kBubbleEmpty);
constinit const Table LevelConstants::BUBBLE_ROCK_IN_LEVEL = BuildBubbleRock();
constinit const Table LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL = Expand(kBubbleElectric);
constinit const Table LevelConstants::BUBBLE_MAGNET_IN_LEVEL = Expand(kBubbleMagnet);

}  // namespace twofold
