// The neighbour records of the staggered grid.
#include "grid/Neighbors.h"

#include <vector>

#include "grid/Row.h"
#include "grid/Rows.h"
#include "platform/GameObject.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"

namespace twofold {

namespace {

// The free-slot centre of each direction, in diameters from the bubble.
constexpr float kHalf = 0.5f;
// Indexed by the same i as the directions table in SetNeighbors, so both must keep one order.
const engine::Vec2 kOffsets[kNeighborCount] = {
    {1.0f, 0.0f},
    {kHalf, GameConstants::SQRT_3_DIVIDE_4},
    {-kHalf, GameConstants::SQRT_3_DIVIDE_4},
    {kHalf, -GameConstants::SQRT_3_DIVIDE_4},
    {-kHalf, -GameConstants::SQRT_3_DIVIDE_4},
    {-1.0f, 0.0f},
};

}  // namespace

// Resets this bubble's side only. Records that other bubbles hold about it stay as they were;
// RemoveNeighbor is the one that changes those.
void Neighbors::SetDefaultNeighbors(Bubble& bubble) {
    bubble.neighbors = {};
}

// The record is a snapshot: the position and indices are copied now and do not follow the bubble
// when it moves or its row is renumbered, so the records must then be written again.
Neighbor Neighbors::GetBubbleNeighbor(Bubble& bubble) const {
    Neighbor n;
    n.outOfArea = false;
    n.isAvailable = false;
    n.bubble = &bubble;
    n.center = bubble.gameObject().position().xy();
    n.rowIndex = bubble.RowIndex;
    n.bubbleIndex = bubble.BubbleIndex;
    n.value = bubble.value;
    return n;
}

// Writes one side of the pair; SetNeighbors writes the facing side itself.
void Neighbors::CreateNewNeighbor(Bubble& mainBubble, int neighborIndex, Bubble& targetBubble) {
    mainBubble.neighbors[static_cast<size_t>(neighborIndex)] = GetBubbleNeighbor(targetBubble);
}

void Neighbors::ChangeNeighborValues(Bubble& mainBubble, int neighborIndex, bool isAvailable,
                                     Bubble* targetBubble, engine::Vec2 center, int rowIndex,
                                     int bubbleIndex, int value) {
    Neighbor& n = mainBubble.neighbors[static_cast<size_t>(neighborIndex)];
    n.outOfArea = false;
    n.isAvailable = isAvailable;
    n.bubble = targetBubble;
    n.center = center;
    n.rowIndex = rowIndex;
    n.bubbleIndex = bubbleIndex;
    n.value = value;
}

void Neighbors::SetNeighborOutOfArea(Bubble& bubble, int i) {
    // Only the flag changes. The other fields keep what they held before, so they mean nothing
    // once it is set.
    bubble.neighbors[static_cast<size_t>(i)].outOfArea = true;
}

// Everything is worked out from the bubble's own RowIndex and BubbleIndex and from the occupants
// of the rows, so both must be up to date before the call. Records of bubbles that are no longer
// beside it are not touched.
void Neighbors::SetNeighbors(Bubble& b) {
    Rows& rows = Rows::Instance();
    const int r = b.RowIndex;
    const int s = b.BubbleIndex;
    const int rl = rows.GetRow(r).rightLeaning ? 1 : 0;
    const bool top = r == rows.Count() - 1;
    const int last = GameConstants::BUBBLE_COUNT_IN_A_ROW - 1;
    const Neighbor self = GetBubbleNeighbor(b);
    const float d = BubbleConstants::BUBBLE_DIAMETER;

    struct Direction {
        bool outOfArea;
        int row;
        int slot;
    };
    // The entries are ordered so that direction i and direction 5 - i are opposites: right and
    // left, upper right and lower left, upper left and lower right. The facing writes here and in
    // RemoveNeighbor depend on that order.
    const Direction directions[kNeighborCount] = {
        {s == last, r, s + 1},
        {(rl == 1 && s == last) || top, r + 1, s + rl},
        {(rl == 0 && s == 0) || top, r + 1, s - 1 + rl},
        {rl == 1 && s == last, r - 1, s + rl},
        {rl == 0 && s == 0, r - 1, s - 1 + rl},
        {s == 0, r, s - 1},
    };
    for (int i = 0; i < kNeighborCount; ++i) {
        const Direction& dir = directions[i];
        if (dir.outOfArea) {
            SetNeighborOutOfArea(b, i);
            continue;
        }
        // Below row 0 lies row -1, which a shot may create: its slots are free.
        Bubble* occupant = nullptr;
        if (dir.row >= 0) {
            occupant = rows.GetRow(dir.row).bubbles[static_cast<size_t>(dir.slot)].get();
        }
        if (occupant != nullptr) {
            CreateNewNeighbor(b, i, *occupant);
            // If the occupant lies to the upper right (1), this bubble lies to its lower left (5 -
            // 1 = 4).
            occupant->neighbors[static_cast<size_t>(kNeighborCount - 1 - i)] = self;
        } else {
            // A free slot has no object to ask for a position, so its centre is measured from this
            // bubble.
            const engine::Vec2 center = b.gameObject().position().xy() + kOffsets[i] * d;
            ChangeNeighborValues(b, i, true, nullptr, center, dir.row, dir.slot, -1);
        }
    }
}

// Works from the bubble's stored records and not from the rows, so those records must still name
// the present neighbours. The bubble's own six records are left unchanged.
void Neighbors::RemoveNeighbor(Bubble& b) {
    Neighbor free;
    free.outOfArea = false;
    free.isAvailable = true;
    // The slot being freed is where this bubble stands, so one record with its position serves all
    // the neighbours, whichever side they are on.
    free.center = b.gameObject().position().xy();
    free.rowIndex = b.RowIndex;
    free.bubbleIndex = b.BubbleIndex;
    free.value = -1;
    for (int i = 0; i < kNeighborCount; ++i) {
        if (Bubble* t = b.neighbors[static_cast<size_t>(i)].bubble.get()) {
            t->neighbors[static_cast<size_t>(kNeighborCount - 1 - i)] = free;
        }
    }
}

// SetNeighbors also writes into the bubbles around the one it is given, so the whole field is
// reset before the first of those writes.
void Neighbors::SetAllBubbleNeighbors() {
    Rows& rows = Rows::Instance();
    std::vector<Bubble*> all;
    for (int r = 0; r < rows.Count(); ++r) {
        for (Bubble* b : rows.GetRowBubbles(r)) {
            SetDefaultNeighbors(*b);
            all.push_back(b);
        }
    }
    for (Bubble* b : all)
        SetNeighbors(*b);
}

}  // namespace twofold
