// Fixed rules of play: grid shape, row counts, bonus timing, number limits and thresholds.
#pragma once

#include <array>

namespace twofold {

struct GameConstants {
    GameConstants() = delete;

    // Distance between the centres of adjacent rows in bubble diameters, and the
    // horizontal-to-vertical factor of neighbour offsets. Despite the name this is sqrt(3)/2.
    static constexpr float SQRT_3_DIVIDE_4 = 0.866f;
    static constexpr int BUBBLE_COUNT_IN_A_ROW = 8;
    // Slots filled, in this order, when a row of N bubbles is created: the first N entries.
    static constexpr std::array<int, 8> BUBBLE_CREATE_ORDER_RIGHT_LEANING = {3, 4, 2, 5,
                                                                             1, 6, 0, 7};
    static constexpr std::array<int, 8> BUBBLE_CREATE_ORDER_LEFT_LEANING = {4, 3, 5, 2, 6, 1, 7, 0};
    static constexpr int START_ROW_COUNT_IN_AREA = 4;
    // A new row is added at the end of a turn while fewer rows than this remain.
    static constexpr int MIN_ROW_COUNT_IN_AREA = 5;
    // The game is over when the row count exceeds this.
    static constexpr int MAX_ROW_COUNT_IN_AREA = 8;
    // Seconds of the hide timers of the bonus buttons.
    static constexpr float BONUS_BUTTON_CHANGE_BUBBLE_HIDE_TIME = 5.0f;
    static constexpr float BONUS_BUTTON_FIREBALL_HIDE_TIME = 5.0f;
    static constexpr float BONUS_BUTTON_TIME_RELOAD_HIDE_TIME = 5.0f;
    // Seconds between the removals of the members of a merge group.
    static constexpr float MERGED_BUBBLE_DESTROY_DURATION = 0.1f;
    // Smallest merge result shown with the big-number effect.
    static constexpr int MIN_BIG_NUMBER_EFFECT_VALUE = 1024;
    // Largest value with a template of its own; larger values reuse it with another label.
    static constexpr int BUBBLE_BIGGEST_NUMBER = 4096;
    // High scores at which the rating prompt is offered.
    static constexpr std::array<int, 21> RATE_US_SHOW_POINTS = {
        1000,  5000,  10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000,
        55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 95000, 100000};
    // Seconds the time-pause bonus stops the row timer.
    static constexpr int BONUS_TIME_PUASE_DURATION = 30;
    // Bonus bubbles granted for a rewarded video watched from the menu.
    static constexpr int REWARDED_BONUS_BUBBLE = 2;
    // The bonus wheel is offered when the stored level index is a multiple of this.
    static constexpr int COMPLETE_LEVEL_FOR_BONUS_WHEEL = 16;
};

}  // namespace twofold
