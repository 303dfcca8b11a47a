// The bot's choice of a shot, one shot ahead: every reachable target tried with the loaded
// bubble and, when a swap is open, with the basket's; the shot that scores most wins, else the
// one that leaves the field lowest.
#pragma once

#include <optional>
#include <vector>

#include "grid/Field.h"

namespace twofold {

struct ShotChoice {
    // A free slot for a number or electric bubble, a filled one for a fireball.
    Slot target;
    // Shoot the basket's bubble: swap first.
    bool swap = false;
    long long points = 0;
};

// `targets` are the slots the aim can reach: free slots (row -1 below row 0 included), or for
// a loaded fireball the bubbles it can burn. `basket` is the bubble a swap would load, or
// nullopt when no swap is open (a bonus bubble must be fired). Nullopt when no target is
// given. Of equal shots the earliest target wins, the loaded bubble before the basket's.
std::optional<ShotChoice> ChooseShot(const Field& field, Cell loaded, std::optional<Cell> basket,
                                     const std::vector<Slot>& targets, float rowPitch);

}  // namespace twofold
