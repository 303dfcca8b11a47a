// The look a number bubble wears: its colour, its body's picture and its aim line's dots.
#pragma once

namespace twofold {

// Numbers 2 to 2^24 each have a look of their own; larger numbers share the last one.
constexpr int kNumberClassCount = 24;

// The look of a number: 0 for 2 (and anything smaller) up to 23 for 2^24 and beyond.
constexpr int NumberClass(int value) {
    int index = 0;
    for (int v = 4; v <= value && index < kNumberClassCount - 1; v *= 2)
        ++index;
    return index;
}

}  // namespace twofold
