// Measures of the bubble templates, filled in by the bubble factory when it is created.
#pragma once

#include <vector>

namespace twofold {

// Until the factory has run these hold their defaults; an index left at -1 matches no
// template, so that special bubble is never chosen.
struct BubbleConstants {
    BubbleConstants() = delete;

    // Width of bubble template 0 in world units: the unit of all grid geometry.
    static inline float BUBBLE_DIAMETER = 0.0f;
    // The possibility of each bubble template, in template order.
    static inline std::vector<float> POSSIBILITY_LIST;
    // Index of the template whose value is GameConstants::BUBBLE_BIGGEST_NUMBER.
    static inline int BUBBLE_BIGGEST_NUMBER_INDEX = 0;
    static inline int BUBBLE_EMPTY_INDEX = -1;
    static inline int BUBBLE_ROCK_INDEX = -1;
    static inline int BUBBLE_ELECTRIC_INDEX = -1;
    static inline int BUBBLE_MAGNET_INDEX = -1;
};

}  // namespace twofold
