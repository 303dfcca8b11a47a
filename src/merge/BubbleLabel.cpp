// Number labels.
#include "merge/BubbleLabel.h"

#include "rules/GameConstants.h"

namespace twofold {

std::string ThousandsLabel(int value) {
    return std::to_string(value / 1000) + "K";
}

float BubbleLabelPoints(const std::string& label) {
    if (label.size() <= 2) return 42.0f;
    return label.size() == 3 ? 34.0f : 27.0f;
}

std::string BubbleLabel(int value) {
    return value < GameConstants::BUBBLE_BIGGEST_NUMBER ? std::to_string(value)
                                                        : ThousandsLabel(value);
}

}  // namespace twofold
