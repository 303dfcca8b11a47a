// Number labels.
#include "merge/BubbleLabel.h"

#include "rules/GameConstants.h"

namespace twofold {

std::string ThousandsLabel(int value) {
    return std::to_string(value / 1000) + "K";
}

std::string BubbleLabel(int value) {
    return value < GameConstants::BUBBLE_BIGGEST_NUMBER ? std::to_string(value)
                                                        : ThousandsLabel(value);
}

}  // namespace twofold
