// The field's wiring.
#include "scenes/FieldWiring.h"

#include "field/BubbleFall.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "persistence/PlayerDataControl.h"
#include "shooting/BubbleBasket.h"
#include "shooting/CameraControl.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

// Makes the three score callbacks around one Ref to the keeper. Each lambda holds its own copy of
// that Ref, so the struct stays usable after this function's local is gone, and whoever gets a
// copy of it scores into the same Scores object.
FieldPoints PointsOf(Scores& scores) {
    const engine::Ref<Scores> keeper = &scores;
    FieldPoints points;
    points.single = [keeper](int value) { keeper->SetSingleBubblePoint(value); };
    points.merged = [keeper](int value, int members) { keeper->SetBubblePoints(value, members); };
    points.bank = [keeper](int multiplier) { keeper->SetPoints(multiplier); };
    return points;
}

}  // namespace

// Stores links and callbacks without calling the pieces' own methods, so pieces may point at each
// other whichever is set first. It has to run before bubbles are copied from the templates, as a
// copy made earlier would lack the links.
void WireField(const FieldPieces& pieces) {
    // The names bind by position, so they must follow the member order of FieldPieces, and a
    // member added there has to be added here too. The struct is const, but its members are
    // references, so the pieces themselves can be changed.
    auto& [world, templates, rows, fall, bubbles, merge, shooter, basket, scores, control, sound,
           playerData] = pieces;

    // Needs a BubbleControl on whatever bubble the rows pass in, as the result is used unchecked.
    rows.highlight = [](Bubble& b, bool on) { b.GetComponent<BubbleControl>()->SetActivate(on); };
    fall.rows = &rows;

    const FieldPoints points = PointsOf(scores);
    // The callbacks below are stored and run after this function has returned, so they copy these
    // Refs; capturing the locals by reference would leave them dangling.
    const engine::Ref<Shooter> launcher = &shooter;
    const engine::Ref<BubbleBasket> held = &basket;
    const engine::Ref<GameControl> game = &control;
    const engine::Ref<Scores> keeper = &scores;

    bubbles.rows = &rows;
    bubbles.sound = &sound;
    bubbles.bubbleFall = &fall;
    bubbles.bubbleMerge = &merge;
    bubbles.playerData = &playerData;
    FieldLinks& links = bubbles.links;
    links.loadFirst = [launcher](Bubble& b) { launcher->SetFirstBubble(b); };
    links.loadFireball = [launcher](Bubble& b) { launcher->SetBubbleFireball(b); };
    links.loadBonus = [launcher](Bubble& b) { launcher->SetBonusBubble(b); };
    links.replaceLoaded = [launcher](Bubble& b) { launcher->ChangeBubble(b); };
    links.rebuildTargets = [launcher] { launcher->CreateHelpers(); };
    links.holdRowTimer = [launcher] { launcher->turn().HoldRowTimer(); };
    links.fillBasket = [held](Bubble& b) { held->SetBubble(b); };
    links.replaceBasket = [held](Bubble& b) { held->ChangeBubble(b); };
    links.basketSeesLoaded = [held](Bubble& b) { held->SetShooterBubble(b); };
    links.backToLastShotUsed = [game] { game->HideBonusBackToLastShootByUse(true); };
    links.fireballSpent = [game] {
        game->HideBonusFireballByTime();
        game->HideBonusFireballByUse(false);
    };
    links.bubbleChangeSpent = [game] {
        game->HideBonusChangeBubbleByTime();
        game->HideBonusChangeBubbleByUse(false);
    };
    links.currentLevel = [keeper] { return keeper->GetCurrentLevel(); };
    links.points = points;
    links.rowCountChanged = [keeper] { keeper->SetRowCount(); };
    links.restoreScores = [keeper] { keeper->BackToLastScores(); };
    // Captures the World itself by reference, so the world has to outlive the pieces and bubbles
    // that keep this callback.
    links.shakeCamera = [&world](float power, float duration) {
        CameraControl::ShakeMainCamera(world, power, duration);
    };

    merge.rows = &rows;
    merge.sound = &sound;
    merge.bubbleFall = &fall;
    merge.bubbles = &bubbles;
    merge.points = points;
    merge.rowCountChanged = [keeper] { keeper->SetRowCount(); };

    // The local control is the template's BubbleControl and hides the GameControl of the same name
    // inside this lambda. A template without a BubbleControl must not be passed in.
    auto wire = [&](const engine::Ref<engine::GameObject>& bubbleTemplate) {
        BubbleControl& control = *bubbleTemplate->GetComponent<BubbleControl>();
        control.rows = &rows;
        control.sound = &sound;
        control.points = points;
        control.shakeCamera = [&world](float power, float duration) {
            CameraControl::ShakeMainCamera(world, power, duration);
        };
    };
    for (const auto& t : templates.bubbles)
        wire(t);
    // The fireball is a member of its own outside the bubbles list, so the loop does not reach it.
    wire(templates.fireball);
}

}  // namespace twofold
