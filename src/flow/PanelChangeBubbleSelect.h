// The panel on which the player picks the number of the bubble that the change-bubble bonus
// puts into the launcher; it folds away to show the field.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UIButton.h"

#include <vector>

namespace twofold {

class Bubbles;
class Shooter;

class PanelChangeBubbleSelect : public engine::ComponentOf<PanelChangeBubbleSelect> {
public:
    // Set by the scene: the arrow of the minimise button, the panel's animator, the factory
    // that makes the chosen bubble, the launcher it lets go once the choice is loaded, and the
    // number buttons in reading order (the keys move among them).
    engine::Ref<engine::GameObject> minimizeArrowIcon;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<Shooter> shooter;
    std::vector<engine::Ref<engine::UIButton>> choiceButtons;
    bool isMinimized = false;
    // The chosen number.
    int bubbleValue = 0;

    // Throws MissingWire unless the scene handed in every field above.
    void CheckWired() const;
    void Show(bool isShow);
    bool IsShown() const;
    // Folds or unfolds the panel.
    void Minimize();
    // Chooses the new bubble's number; ignored while folded.
    void ChangeBubble(int value);

private:
    engine::Routine TurnArrow();
    void SendChangeBubble();

    engine::RoutineHandle arrowTurn_;
    float arrowTarget_ = 0.0f;
};

}  // namespace twofold
