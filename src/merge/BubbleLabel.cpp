// Number labels.
#include "merge/BubbleLabel.h"

#include <algorithm>
#include <array>

#include "rules/GameConstants.h"

namespace twofold {

std::string ThousandsLabel(int value) {
    return std::to_string(value / 1000) + "K";
}

float BubbleLabelPoints(const std::string& label) {
    // By the label's length, measured with the game's bold font and its outline: the text's
    // box stays inside the bubble's body. The longest label of an int is 8 characters
    // ("2147483K").
    constexpr std::array<float, 9> kPoints{42.0f, 42.0f, 42.0f, 34.0f, 27.0f,
                                           22.0f, 19.0f, 16.0f, 14.0f};
    return kPoints[std::min(label.size(), kPoints.size() - 1)];
}

std::string BubbleLabel(int value) {
    return value < GameConstants::BUBBLE_BIGGEST_NUMBER ? std::to_string(value)
                                                        : ThousandsLabel(value);
}

}  // namespace twofold
