// Hands the field's pieces what they work with, once, when the game scene is built.
#pragma once

#include "platform/World.h"
#include "scenes/BubbleTemplates.h"

namespace twofold {

class BubbleBasket;
class BubbleFall;
class BubbleMerge;
class Bubbles;
class GameControl;
class PlayerDataControl;
class Rows;
class Scores;
class Shooter;
class SoundControl;

// What the field's wiring hands around: the field's own pieces and the parts of the game
// above them that they call.
struct FieldPieces {
    engine::World& world;
    const BubbleTemplateSet& templates;
    Rows& rows;
    BubbleFall& fall;
    Bubbles& bubbles;
    BubbleMerge& merge;
    Shooter& shooter;
    BubbleBasket& basket;
    Scores& scores;
    GameControl& control;
    SoundControl& sound;
    PlayerDataControl& playerData;
};

// The rows, falls, factory and merge player get each other, the launcher, the basket, the
// game control, the score keeper and the player record; every bubble template gets its rows, where
// its points go, the sound control and the camera's shake, which its copies keep.
void WireField(const FieldPieces& pieces);

}  // namespace twofold
