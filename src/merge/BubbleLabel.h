// How numbers are written on bubbles and point texts: decimal below 4096, then thousands
// with a "K".
#pragma once

#include <string>

#include "platform/Color.h"

namespace twofold {

// 2048 gives "2048"; 4096 gives "4K"; 65536 gives "65K".
std::string BubbleLabel(int value);
// The same with the "K" form whatever the value: 8192 gives "8K".
std::string ThousandsLabel(int value);
// The font size in points that fits a label inside a bubble of diameter about 1: shorter
// labels are larger.
float BubbleLabelPoints(const std::string& label);
// The dark violet outline that keeps a bubble's white number readable on every colour.
constexpr engine::Color kBubbleLabelOutline = engine::Color::Rgb(0x20143a, 0.85f);

}  // namespace twofold
