// Hands the game scene's flow components (the game control, the score keeper, the panels and
// the keys) the collaborators they call, once every piece of the scene exists, and checks
// that none is missing.
#pragma once

#include "persistence/Records.h"
#include "platform/GameObject.h"
#include "services/Services.h"

namespace twofold {

class Bubbles;
class GameControl;
class GameKeyControl;
class Rows;
class Scores;
class Shooter;
class SoundControl;

struct GameFlowPieces {
    GameControl& control;
    Scores& scores;
    GameKeyControl& keys;
    Shooter& shooter;
    Bubbles& bubbles;
    Rows& rows;
    SoundControl& sound;
    const Services& services;
    const Records& records;
    // Where the level-up banners are shown.
    engine::GameObject& canvas;
};

// Throws MissingWire when a piece the scene should have built is not there.
void WireGameFlow(const GameFlowPieces& pieces);

}  // namespace twofold
