// The basket: holds the next bubble on a bobbing handle, sends it to the launcher after each
// shot, and swaps it with the launcher's bubble on a touch.
#pragma once

#include <vector>

#include "grid/Bubble.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace twofold {

class SoundControl;
class Bubbles;
class LauncherLoader;

class BubbleBasket : public engine::ComponentOf<BubbleBasket> {
public:
    engine::Ref<engine::GameObject> basketHandler;
    std::vector<engine::Ref<engine::GameObject>> basketHandlerMovePoints;
    engine::Ref<engine::GameObject> shooterHandler;
    std::vector<engine::Ref<engine::GameObject>> shooterHandlerMovePoints;
    engine::Ref<engine::GameObject> swapButton;
    engine::Ref<engine::GameObject> templateMoveHelper;
    // Set by the scene.
    engine::Ref<Bubbles> bubbles;
    engine::Ref<LauncherLoader> loader;
    engine::Ref<SoundControl> sound;
    engine::Ref<Bubble> bubbleInBasket;
    engine::Ref<Bubble> shooterBubble;
    engine::Vec3 bubbleHandlerStartPos;

    void MoveBubbleToShooter();
    void SetBubble(Bubble& bubble);
    void SetShooterBubble(Bubble& bubble);
    void SwapBubbles();
    void ChangeBubble(Bubble& basketBubble);
    int GetBasketBubbleValue() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // A move has ended: the basket's bubble reached the launcher, or (afterSwap) the two
    // changed places. Whether a swap runs is the launcher's turn's to say; each move's end
    // knows which move it ends.
    void MoveEnd(bool afterSwap);
    engine::Routine BubbleHandlerSwing();
    engine::Routine RotateSwapButton();
    std::vector<engine::Vec3> Positions(
        const std::vector<engine::Ref<engine::GameObject>>& waypoints) const;
};

}  // namespace twofold
