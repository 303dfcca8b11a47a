// The game's own player. Before each frame it adds to the frame's input what a person's finger
// would: a tap on a panel's button (the help, the rating prompt, the wheel, the pause, a
// restart at game over), a tap on an owned bonus when the field runs high, a swap, or an aim
// held and released. It picks each shot with ChooseShot over the targets the launcher's own
// aim reaches (SweepAims), and keeps the figures of its play.
#pragma once

#include "autoplay/AutoplayFigures.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class Scores;
class Shooter;

class AutoPlayer {
public:
    // Adds this frame's touches to `input`; call it each frame before the world steps.
    void Act(engine::World& world, engine::Input& input);
    // While held the bot fires nothing (nor swaps or spends a bonus), but still answers the
    // panels and restarts at game over.
    void HoldShots(bool hold) { holdShots_ = hold; }
    // Reads the game as it stands into the figures (Act does so every frame).
    void Observe(engine::World& world);
    const AutoplayFigures& figures() const { return figures_; }

private:
    enum class Stage { Idle, Touched, Moved, Released };

    bool TapPanelButton(engine::World& world, engine::Input& input);
    bool TapOwnedBonus(engine::World& world, Shooter& shooter, engine::Input& input);
    void PlanShot(engine::World& world, Shooter& shooter, engine::Input& input);
    void TapAt(engine::World& world, engine::Input& input, engine::Vec2 point);
    engine::Vec2 ScreenPoint(engine::World& world, engine::Vec2 point) const;

    AutoplayFigures figures_;
    Stage stage_ = Stage::Idle;
    engine::Vec2 aimScreen_;
    // Frames to let a panel or a bonus play out before acting again.
    int wait_ = 0;
    // The shot being planned has swapped once or tried a bonus already.
    bool swapped_ = false;
    bool bonusTried_ = false;
    engine::Ref<Scores> scores_;
    // The merged count last read in this game, -1 before the first.
    int mergedSeen_ = -1;
    bool gameOverSeen_ = false;
    bool holdShots_ = false;
};

}  // namespace twofold
