// The game scene's flow wiring.
#include "scenes/GameWiring.h"

#include "field/Bubbles.h"
#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/GameKeyControl.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/Scores.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "persistence/PlayerDataControl.h"
#include "rules/RequireWired.h"
#include "shooting/Shooter.h"

namespace twofold {

// Joins scene pieces that already exist and creates none itself. It confirms that the three panels
// hang on the game control, then assigns links component by component, and last lets six
// components check their own. Several point at each other, as the scores and the control do, so
// the links can only be set once both sides are there.
void WireGameFlow(const GameFlowPieces& pieces) {
    // The record's holder outlives the scene; the builder has read the file into it already.
    const engine::Ref<PlayerDataControl>& player = pieces.records.player;
    GameControl& control = pieces.control;
    // The panels are the scene's own: built by its panel builder, which hands them over.
    RequireWired("the game scene's panels",
                 {{"panelPause", control.panelPause},
                  {"bonusWheel", control.bonusWheel},
                  {"panelChangeBubbleSelect", control.panelChangeBubbleSelect}});

    Scores& scores = pieces.scores;
    // The struct holds references, so the addresses taken here and below are those of the scene's
    // own objects, not of the struct, which the caller builds as a temporary.
    scores.canvas = &pieces.canvas;
    scores.gameControl = &control;
    scores.shooter = &pieces.shooter;
    scores.rows = &pieces.rows;
    scores.sound = &pieces.sound;
    scores.playerData = player;
    scores.analytics = pieces.services.analytics;

    control.shooter = &pieces.shooter;
    control.scores = &scores;
    control.bubbles = &pieces.bubbles;
    control.rows = &pieces.rows;
    control.sound = &pieces.sound;
    control.playerData = player;
    control.store = pieces.records.store;
    control.services = pieces.services;

    // The panels are dereferenced from here on, which relies on the RequireWired call above having
    // rejected a null one.
    PanelPause& pause = *control.panelPause;
    pause.shooter = &pieces.shooter;
    pause.scores = &scores;
    pause.gameControl = &control;
    pause.playerData = player;
    pause.sound = &pieces.sound;

    BonusWheel& wheel = *control.bonusWheel;
    wheel.gameControl = &control;
    wheel.sound = &pieces.sound;

    control.panelChangeBubbleSelect->bubbles = &pieces.bubbles;
    control.panelChangeBubbleSelect->shooter = &pieces.shooter;

    GameKeyControl& keys = pieces.keys;
    keys.gameControl = &control;
    keys.shooter = &pieces.shooter;
    keys.panelPause = control.panelPause;

    // Checks follow the last assignment, so a new link has to be set above this point.
    scores.CheckWired();
    control.CheckWired();
    pause.CheckWired();
    wheel.CheckWired();
    control.panelChangeBubbleSelect->CheckWired();
    keys.CheckWired();
}

}  // namespace twofold
