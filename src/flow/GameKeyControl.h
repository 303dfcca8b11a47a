// The game's keys: the back key closes the top panel or pauses; left and right turn the aim
// (held keys turn it smoothly, faster the longer they are held), up, space or enter fire, tab
// swaps, 1 to 4 press the bonus buttons, p pauses and resumes; enter and space press a
// panel's main button, and on the bubble choice left and right pick the number. The key aim
// runs the launcher's own aim, as a resting finger does.
#pragma once

#include "flow/TopPanel.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace twofold {

class BubbleBasket;
class GameControl;
class PanelPause;
class Shooter;

class GameKeyControl : public engine::ComponentOf<GameKeyControl> {
public:
    // Degrees a press turns the aim, the turning speed when a key starts to be held and its
    // growth per second held (degrees per second), the fastest turn, and the widest aim either
    // side of straight up.
    float tapStep = 1.5f;
    float turnSpeed = 30.0f;
    float turnSpeedGrowth = 90.0f;
    float maxTurnSpeed = 110.0f;
    float maxAngle = 75.0f;

    // Set by the scene.
    engine::Ref<GameControl> gameControl;
    engine::Ref<Shooter> shooter;
    engine::Ref<BubbleBasket> basket;
    engine::Ref<PanelPause> panelPause;

    // The key aim in degrees from straight up, positive to the right, and whether the keys
    // aim now (a finger takes the aim back).
    float aimAngle = 0.0f;
    bool isKeyAiming = false;

    // The number the keys pick on the bubble choice, as an index of its buttons; it is shown
    // a little larger than the others.
    int choiceIndex = 0;
    float choiceHighlightScale = 1.2f;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;
    // The direction of the key aim from the gun.
    engine::Vec2 AimDirection() const;

protected:
    void OnUpdate() override;

private:
    void Back(TopPanel top);
    void PauseGame();
    // Closes the help on top: the first game's, or one opened from the pause panel.
    void CloseHelp();
    void Confirm(TopPanel top);
    void Play();
    void Turn();
    bool LauncherTakesInput() const;
    void AimLauncher();
    void PressBonusButton(int index);
    void Choose();
    // Shows the picked number larger, or none (-1).
    void Highlight(int index);

    float heldTime_ = 0.0f;
    engine::Ref<engine::GameObject> highlighted_;
};

}  // namespace twofold
