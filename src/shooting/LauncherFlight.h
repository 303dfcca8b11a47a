// The launcher's shot: fires the loaded bubble along the aim's line, keeps the backup that
// back to last shot restores, flies the bubble and hands it to the field where it lands; a
// fireball burns its target and an electric bubble its neighbours.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class SoundControl;
class Rows;
class BubbleFall;
class BubbleBasket;
class BubbleMerge;
class Bubbles;
class LauncherAim;
class LauncherLoader;
class Shooter;

class LauncherFlight : public engine::ComponentOf<LauncherFlight> {
public:
    // Set by the scene.
    // The field the launcher aims at and loads against, handed in by the scene builder.
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    engine::Ref<Shooter> shooter;
    engine::Ref<LauncherAim> aim;
    engine::Ref<LauncherLoader> loader;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<BubbleBasket> bubbleBasket;
    engine::Ref<BubbleMerge> bubbleMerge;
    // Told when a shot begins, so back to last shot takes back only that shot's falls.
    engine::Ref<BubbleFall> bubbleFall;
    engine::Ref<engine::Animator> animGun;
    engine::Ref<engine::GameObject> gunSmokeEffect;
    float moveSpeed = 40.0f;

    // Fires along the aim when it found a target; otherwise the aim is only dropped.
    void Shoot();

protected:
    void OnCreate() override;

private:
    void CreateGunSmoke();
    // heldRowTimer: the loaded bonus bubble holds the row timer until it lands.
    void CreateBackup(bool heldRowTimer);
    void SetBubbleMovePoints();
    engine::Routine MoveBubble();
};

}  // namespace twofold
