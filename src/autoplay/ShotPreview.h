// What one shot would do to the field, worked out with the field's rules alone: the field the
// turn leaves and the points it scores. The bot tries its candidate shots on these copies.
#pragma once

#include "grid/Field.h"

namespace twofold {

struct ShotPreview {
    // The field once the turn has settled (empty rows gone, no new row drawn yet).
    Field field;
    // The points the score keeper would add: the chain's sums times its multiplier, the falls
    // and the scored blasts.
    long long points = 0;
};

// A shot of `shot` (a number, or an electric bubble) landing in the free slot `target`.
ShotPreview PreviewShot(const Field& field, Slot target, Cell shot, float rowPitch);
// A fireball burning the bubble at `target`.
ShotPreview PreviewFireball(const Field& field, Slot target);

}  // namespace twofold
