// What the bot's play came to: its shots and games, and the best it reached.
#pragma once

namespace twofold {

struct AutoplayFigures {
    long long shots = 0;
    // Games begun, the one still running included.
    long long games = 0;
    // Bubbles merged away or dropped, as the score keeper counts them for the level's
    // progress.
    long long merges = 0;
    // The largest number seen in the field.
    int largest = 0;
    int bestScore = 0;
    int highestLevel = 0;
};

}  // namespace twofold
