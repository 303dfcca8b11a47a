// Writes the six neighbour records of bubbles, and the facing records of their neighbours.
#pragma once

#include "grid/Bubble.h"
#include "grid/Neighbor.h"
#include "platform/Vec2.h"
#include "rules/Singleton.h"

namespace twofold {

class Neighbors : public Singleton<Neighbors> {
public:
    // A new set of six default records.
    void SetDefaultNeighbors(Bubble& bubble);
    // The bubble's six records and the facing record of each neighbouring bubble; the bubble
    // must already be in its row and slot.
    void SetNeighbors(Bubble& bubble);
    // Turns the facing record of each neighbour into a free record for the bubble's slot.
    void RemoveNeighbor(Bubble& bubble);
    // Rebuilds every record of the field: all resets first, then every SetNeighbors.
    void SetAllBubbleNeighbors();

private:
    Neighbor GetBubbleNeighbor(Bubble& bubble) const;
    void CreateNewNeighbor(Bubble& mainBubble, int neighborIndex, Bubble& targetBubble);
    void ChangeNeighborValues(Bubble& mainBubble, int neighborIndex, bool isAvailable,
                              Bubble* targetBubble, engine::Vec2 center, int rowIndex,
                              int bubbleIndex, int value);
    void SetNeighborOutOfArea(Bubble& bubble, int i);
};

}  // namespace twofold
