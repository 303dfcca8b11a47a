// Slot centres and distances.
#include "grid/FieldGeometry.h"

#include <array>

#include "rules/GameConstants.h"

namespace twofold {

namespace {

// x in quarter diameters: a slot is four of them wide, the leaning one either way.
int QuarterX(const Field& field, Slot at) {
    const bool right = field.rows.at(static_cast<size_t>(at.row)).rightLeaning;
    return 4 * at.slot - 14 + (right ? 1 : -1);
}

}  // namespace

float RowPitchOf(float diameter) {
    return diameter * GameConstants::SQRT_3_DIVIDE_4;
}

float RowXOf(bool rightLeaning, float diameter) {
    return rightLeaning ? diameter / 4.0f : -diameter / 4.0f;
}

float SlotXOf(bool rightLeaning, int slot, float diameter) {
    const float x = -(8.0f - 2.0f * static_cast<float>(slot) - 1.0f) * diameter / 2.0f;
    return RowXOf(rightLeaning, diameter) + x;
}

engine::Vec2 NeighborOffset(int direction, float diameter) {
    constexpr float kHalf = 0.5f;
    constexpr float kRise = GameConstants::SQRT_3_DIVIDE_4;
    static constexpr std::array<engine::Vec2, 6> kOffsets = {{
        {1.0f, 0.0f},
        {kHalf, kRise},
        {-kHalf, kRise},
        {kHalf, -kRise},
        {-kHalf, -kRise},
        {-1.0f, 0.0f},
    }};
    return kOffsets.at(static_cast<size_t>(direction)) * diameter;
}

int LatticeDistanceSquared(const Field& field, Slot a, Slot b) {
    // In quarter diameters a row pitch is 2 * sqrt(3): its square is 12.
    const int dx = QuarterX(field, a) - QuarterX(field, b);
    const int dy = a.row - b.row;
    return dx * dx + 12 * dy * dy;
}

}  // namespace twofold
