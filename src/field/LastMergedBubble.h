// Where the next merge result goes: the slot and world position of the chosen group member.
#pragma once

#include "platform/Vec3.h"

namespace twofold {

struct LastMergedBubble {
    engine::Vec3 Position;
    int RowIndex = 0;
    int BubbleIndex = 0;
};

}  // namespace twofold
