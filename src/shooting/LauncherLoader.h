// The launcher's loading: the next bubble's arrival from the basket or a swap, the wait for
// the turn to end before it goes into the gun, the row the timer adds in between, and the
// bonus loads (a chosen number, an electric bubble, a fireball over the loaded bubble).
#pragma once

#include "grid/Bubble.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class Rows;
class BubbleBasket;
class Bubbles;
class LauncherAim;
class Shooter;

class LauncherLoader : public engine::ComponentOf<LauncherLoader> {
public:
    // Set by the scene.
    // The field the launcher aims at and loads against, handed in by the scene builder.
    engine::Ref<Rows> rows;
    engine::Ref<Shooter> shooter;
    engine::Ref<LauncherAim> aim;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<BubbleBasket> bubbleBasket;
    engine::Ref<engine::GameObject> shooterGun;

    // The bubble in the gun; the number a loaded fireball hides; the one to load next.
    engine::Ref<Bubble> shooterBubble;
    engine::Ref<Bubble> shooterBubbleHide;
    engine::Ref<Bubble> nextBubble;

    void SetFirstBubble(Bubble& bubble);
    // The basket's bubble (after a shot or a swap) has reached the gun.
    void SetNextBubble(Bubble& bubble);
    void ChangeBubble(Bubble& bubble);
    // Loads bubble at once in place of the loaded one, and of the number a loaded fireball
    // hides, as the change-bubble bonus does; a replaced bonus bubble gives the row timer
    // back. The replaced bubble plays its death, or goes at once when isDestroyImmediate.
    void ReplaceLoaded(Bubble& bubble, bool isDestroyImmediate);
    void SetBonusBubble(Bubble& bubble);
    void SetBubbleFireball(Bubble& bubble);
    // The loaded bubble and the basket's change places, unless a bonus bubble is loaded.
    void Swap();
    // The row timer ran out: its row comes in now, or once the turn under way is over.
    void AddTimeUpRow();
    // Waits until the turn is over and the next bubble has arrived, then loads it (a row the
    // timer has waiting comes in first).
    void WaitForNextShoot();
    // A fired fireball has burnt out: the number it hid is the launcher's again.
    void BringBackHidden();
    // A fireball or an electric bonus bubble is loaded: it has to be fired.
    bool IsSpecialLoaded() const;
    // The number a loaded fireball keeps hidden, or nullptr.
    Bubble* HiddenBubble() const;

protected:
    void OnCreate() override;

private:
    engine::Routine WaitAndLoad();
    // Puts the next bubble into the gun, highlights its equals and rebuilds the landing
    // targets.
    void SetShooterBubble();
    void LoadIntoGun(Bubble& bubble);
};

}  // namespace twofold
