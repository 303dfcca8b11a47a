// Where the field's points go: the scene builder hands in the score keeper's, so the field's
// pieces score without knowing who keeps the score.
#pragma once

#include <functional>

namespace twofold {

struct FieldPoints {
    // A bubble scored on its own: a fall's end, a blast.
    std::function<void(int value)> single;
    // A merge result or a magnet's sum, with the number of bubbles that went into it.
    std::function<void(int value, int members)> merged;
    // The pending points banked so many times (0 banks nothing).
    std::function<void(int multiplier)> bank;

    bool IsWired() const { return single && merged && bank; }
};

}  // namespace twofold
