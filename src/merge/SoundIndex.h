// The 26 clip numbers of the sound control, with their names and fixed volumes.
#pragma once

#include <array>
#include <string_view>

namespace twofold {

// Gives each sound a number that serves as a position in three tables: NAMES here, and clips and
// VOLUME in SoundControl. The tables have to keep the same order, since PlaySound uses one index
// for both clip and volume. The constructor is deleted because the struct only holds constants.
struct SoundIndex {
    SoundIndex() = delete;

    // A new sound belongs at the end. Inserting one in the middle would shift the later numbers
    // onto their neighbours' clips, volumes and names.
    static constexpr int BUTTON_CLICK = 0;
    static constexpr int BUBBLE_SHOOT = 1;
    static constexpr int BUBBLE_SLAP = 2;
    static constexpr int BUBBLE_MERGE = 3;
    static constexpr int NEW_LEVEL = 4;
    // PlaySound throttles this one.
    static constexpr int BUBBLE_DROP = 5;
    // PlaySound plays this one on a separate channel with a rising pitch.
    static constexpr int BUBBLE_DESTROY = 6;
    static constexpr int FIRE = 7;
    static constexpr int EXPLOSION = 8;
    static constexpr int MULTIPLE_MERGE = 9;
    static constexpr int ADD_NEW_ROW = 10;
    static constexpr int GAME_START = 11;
    static constexpr int BUBBLE_SWAP = 12;
    static constexpr int BONUS_BUBBLE_CHANGE_USE = 13;
    static constexpr int BONUS_BACK_TO_LAST_SHOT_USE = 14;
    static constexpr int BONUS_TIME_RELOAD_USE = 15;
    static constexpr int BONUS_FIREBALL_USE = 16;
    static constexpr int GAME_OVER = 17;
    // NAMES repeats this spelling, so changing it there also changes the text of the script dump.
    static constexpr int MERGE_BIG_NUMGER = 18;
    static constexpr int BUBBLE_ELECTRIC_EXPLODE = 19;
    static constexpr int BUBBLE_MAGNET_EXPLODE = 20;
    static constexpr int BUBBLE_ROCK_DESTROY = 21;
    static constexpr int EMOJI_HEY = 22;
    static constexpr int BONUS_ELECTRIC_USE = 23;
    static constexpr int WHEEL_SPIN = 24;
    static constexpr int WHEEL_SPIN_SUCCESS = 25;

    // One more than the highest index; it sizes NAMES and VOLUME and bounds PlaySound. Raising it
    // without adding table entries still compiles, leaving an empty name and a volume of 0.
    static constexpr int COUNT = 26;

    // The names, by index, as the script dump lists played clips.
    static constexpr std::array<std::string_view, COUNT> NAMES = {
        "BUTTON_CLICK",
        "BUBBLE_SHOOT",
        "BUBBLE_SLAP",
        "BUBBLE_MERGE",
        "NEW_LEVEL",
        "BUBBLE_DROP",
        "BUBBLE_DESTROY",
        "FIRE",
        "EXPLOSION",
        "MULTIPLE_MERGE",
        "ADD_NEW_ROW",
        "GAME_START",
        "BUBBLE_SWAP",
        "BONUS_BUBBLE_CHANGE_USE",
        "BONUS_BACK_TO_LAST_SHOT_USE",
        "BONUS_TIME_RELOAD_USE",
        "BONUS_FIREBALL_USE",
        "GAME_OVER",
        "MERGE_BIG_NUMGER",
        "BUBBLE_ELECTRIC_EXPLODE",
        "BUBBLE_MAGNET_EXPLODE",
        "BUBBLE_ROCK_DESTROY",
        "EMOJI_HEY",
        "BONUS_ELECTRIC_USE",
        "WHEEL_SPIN",
        "WHEEL_SPIN_SUCCESS",
    };
};

}  // namespace twofold
