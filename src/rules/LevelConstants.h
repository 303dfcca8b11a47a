// The per-level tables of 1280 levels and the points a completed level is worth.
#pragma once

#include <algorithm>
#include <array>

namespace twofold {

// Every table is indexed by the 0-based level index. The special-bubble flags are 1 where
// that bubble may be chosen; callers test for exactly 1.
struct LevelConstants {
    LevelConstants() = delete;

    static constexpr int LEVEL_COUNT = 1280;
    static constexpr int LEVEL_POINT = 100;

    using Table = std::array<int, LEVEL_COUNT>;

    // Bubbles to merge or destroy to complete the level.
    static const Table MERGED_BUBBLES_FOR_LEVEL_COMPLETE;
    // Seconds on the row timer; when it runs out a row is added.
    static const Table TIMES;
    // Bubbles in each new row and in each start row.
    static const Table BUBBLES_IN_NEW_ROW;
    // EMPTY, ROCK and MAGNET may be row bubbles; ELECTRIC may be a basket bubble.
    static const Table BUBBLE_EMPTY_IN_LEVEL;
    static const Table BUBBLE_ROCK_IN_LEVEL;
    static const Table BUBBLE_ELECTRIC_IN_LEVEL;
    static const Table BUBBLE_MAGNET_IN_LEVEL;

    // The tables end at level 1279; every reader indexes them through this, so a level past
    // the last one plays by the last level's rules and a negative index by the first's.
    static constexpr int Clamp(int level) { return std::clamp(level, 0, LEVEL_COUNT - 1); }
};

}  // namespace twofold
