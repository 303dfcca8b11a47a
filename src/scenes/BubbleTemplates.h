// The bubble templates of the game scene with their effects: the numbers 2 to 4096, the
// special bubbles, the fireball, and the effect and text templates they show.
#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace twofold {

struct BubbleTemplateSet {
    // 2, 4, ... 4096, then EMPTY, ROCK, ELECTRIC, MAGNET.
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    engine::Ref<engine::GameObject> fireball;
    engine::Ref<engine::GameObject> bonusPointText;
    engine::Ref<engine::GameObject> bigNumberEffect;
};

// The chance thresholds of the draw (see the table in BubbleTemplates.cpp).
float NumberPossibility(int value);
constexpr float kEmptyPossibility = 0.2f;
constexpr float kRockPossibility = 0.2f;
constexpr float kElectricPossibility = 0.08f;
constexpr float kMagnetPossibility = 0.12f;
// Every special bubble carries 0: no number bubble has it, so a special never joins a merge.
constexpr int kSpecialValue = 0;

BubbleTemplateSet MakeBubbleTemplates(engine::World& world);

}  // namespace twofold
