// Where the field's slots lie in the world, for a bubble diameter D: a row's slots are D
// apart, a right-leaning row sits D/4 right of the middle and a left-leaning one D/4 left,
// and rows are a row pitch (D times SQRT_3_DIVIDE_4) apart.
#pragma once

#include "grid/Field.h"
#include "platform/Vec2.h"

namespace twofold {

float RowPitchOf(float diameter);
// The x of a row's object: +D/4 right-leaning, -D/4 left-leaning.
float RowXOf(bool rightLeaning, float diameter);
// The x of a slot's centre in a row of that leaning.
float SlotXOf(bool rightLeaning, int slot, float diameter);
// From a bubble's centre to the centre of its neighbour in a direction (0 to 5).
engine::Vec2 NeighborOffset(int direction, float diameter);
// The squared distance of two slots of the field in sixteenths of a squared diameter, exact
// on the triangular lattice, so equal distances compare equal.
int LatticeDistanceSquared(const Field& field, Slot a, Slot b);

}  // namespace twofold
