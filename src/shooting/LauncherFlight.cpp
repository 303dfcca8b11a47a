// The launcher's shot and the bubble's flight.
#include "shooting/LauncherFlight.h"

#include <vector>

#include "field/BubbleFall.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/Collider2D.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/BubbleBasket.h"
#include "shooting/LauncherAim.h"
#include "shooting/LauncherLoader.h"
#include "shooting/Shooter.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

void LauncherFlight::OnCreate() {
    RequireWired("LauncherFlight", {{"sound", sound},
                                    {"rows", rows},
                                    {"shooter", shooter},
                                    {"aim", aim},
                                    {"loader", loader},
                                    {"bubbles", bubbles},
                                    {"bubbleBasket", bubbleBasket},
                                    {"bubbleMerge", bubbleMerge},
                                    {"animGun", animGun},
                                    {"gunSmokeEffect", gunSmokeEffect}});
}

// Both refusals, no target and a turn that will not fire, drop the aim line and leave the loaded
// bubble and the backup untouched.
void LauncherFlight::Shoot() {
    if (!aim->isTargetEnable) {
        aim->DisableLine();
        return;
    }
    Turn& turn = shooter->turn();
    const bool fireball = loader->shooterBubble->type == BubbleTypes::FIREBALL;
    // Read before Fire(), which clears the bonus flag: asked afterwards, an electric bubble would
    // look like an ordinary one and the backup would record no held timer.
    const bool heldRowTimer = fireball ? turn.IsRowTimerHeld() : turn.IsBonusUsing();
    if (!turn.Fire()) {
        aim->DisableLine();
        return;
    }
    sound->PlaySound(fireball ? SoundIndex::FIRE : SoundIndex::BUBBLE_SHOOT);
    animGun->SetTrigger("IsShoot");
    CreateGunSmoke();
    CreateBackup(heldRowTimer);
    SetBubbleMovePoints();
    aim->DisableLine();
    // The path's last point must be set by now, because the routine copies aim->points when it
    // begins.
    StartRoutine(MoveBubble());
    // The next bubble still counts as ready here, but Fire() has made the shot busy, so the
    // waiting load cannot go through before the shot ends.
    loader->WaitForNextShoot();
    // A fireball was laid over the loaded number, which comes back after the burn, so the basket
    // keeps its bubble and the next one stays ready.
    if (!fireball) {
        bubbleBasket->MoveBubbleToShooter();
        turn.CallNext();
    }
}

void LauncherFlight::CreateGunSmoke() {
    GameObject& smoke = world().Instantiate(*gunSmokeEffect, gunSmokeEffect->position(),
                                            gunSmokeEffect->rotation());
    smoke.SetActive(true);
    world().Destroy(&smoke, 2.0);
}

// Runs before the flight starts and before the basket sends its bubble on, so it records the
// field, gun and basket as they stood before the shot.
void LauncherFlight::CreateBackup(bool heldRowTimer) {
    shooter->links.keepCheckPoint();
    rows->CreateBackupRows();
    BubbleFall::Instance().StartShotFalls();
    const Bubble& loaded = *loader->shooterBubble;
    bubbles->ShooterBubbleValue = loaded.value;
    bubbles->ShooterBubbleType = loaded.type;
    bubbles->ShooterBubbleHeldRowTimer = heldRowTimer;
    const Bubble* held = bubbleBasket->bubbleInBasket.get();
    bubbles->HasBasketBubble = held != nullptr;
    bubbles->BasketBubbleValue = bubbleBasket->GetBasketBubbleValue();
    bubbles->BasketBubbleType = held != nullptr ? held->type : BubbleTypes::BUBBLE;
    const Bubble* hidden = loader->HiddenBubble();
    // With nothing hidden, the two fields below keep what an earlier shot wrote, so this flag has
    // to be checked before they are read.
    bubbles->HasHiddenBubble = hidden != nullptr;
    if (hidden != nullptr) {
        bubbles->HiddenBubbleType = hidden->type;
        bubbles->HiddenBubbleValue = hidden->value;
    }
    shooter->links.backupMade();
}

// Only the end of the path is replaced, with the burning target's position or the slot's centre;
// earlier points stay as aimed. The path must hold at least one point.
void LauncherFlight::SetBubbleMovePoints() {
    if (loader->shooterBubble->type == BubbleTypes::FIREBALL) {
        aim->points.back() = aim->targetBubble->gameObject().position();
    } else {
        aim->points.back() = Vec3{aim->targetNeighbor.center, 0.0f};
    }
}

engine::Routine LauncherFlight::MoveBubble() {
    const engine::Ref<Bubble> flying = loader->shooterBubble;
    const std::vector<Vec3> path = aim->points;
    {
        Bubble& b = *flying;
        // Loading into the gun switched the collider off.
        if (auto* c = b.GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        b.GetComponent<BubbleControl>()->SetMoveEffect(true);
        b.gameObject().SetParent(nullptr);
        b.gameObject().SetRotation(0.0f);
    }
    for (const Vec3& point : path) {
        while (flying && flying->gameObject().position() != point) {
            GameObject& object = flying->gameObject();
            const float step = world().clock().deltaTime() * moveSpeed;
            // The loop ends on exact equality, so it relies on the last step stopping on the
            // point. At speed 40 and a frame of 0.02 a step is 0.8; with 0.3 left the bubble stops
            // at the point, and the other 0.5 is not carried to the next one.
            object.SetPosition(engine::MoveTowards(object.position(), point, step));
            co_await engine::NextFrame();
        }
    }
    if (!flying) co_return;
    // The shot is still busy after this, now resolving, so the waiting load holds on until
    // EndShot().
    shooter->turn().Land();
    Bubble& b = *flying;
    sound->PlaySound(SoundIndex::BUBBLE_SLAP);
    b.GetComponent<BubbleControl>()->SetMoveEffect(false);
    rows->ActivateBubble(false, 0);
    // The slot and the fireball's target are read from the aim at landing, not copied at the
    // start, so they have to outlast the flight.
    const TargetNeighborInfo& slot = aim->targetNeighbor;
    switch (b.type) {
        case BubbleTypes::BUBBLE:
            bubbles->AddBubble(b, slot.rowIndex, slot.bubbleIndex, true);
            break;
        case BubbleTypes::FIREBALL:
            shooter->turn().ReleaseRowTimer();
            if (aim->targetBubble) {
                bubbles->DestroyFireballBubbles(*aim->targetBubble);
            } else {
                // The target went while the fireball flew: nothing to blow up, but the turn
                // still has to end.
                bubbleMerge->EmptyRowsControl(true);
            }
            sound->PlaySound(SoundIndex::EXPLOSION);
            // Makes the hidden number the next bubble again, which the load started in Shoot()
            // then puts into the gun.
            loader->BringBackHidden();
            break;
        case BubbleTypes::ELECTRIC:
            shooter->turn().ReleaseRowTimer();
            // The electric bubble takes its slot first, then its neighbours are destroyed around
            // it.
            bubbles->AddBubble(b, slot.rowIndex, slot.bubbleIndex, false);
            bubbles->DestroyElectricBubbles(b);
            sound->PlaySound(SoundIndex::BUBBLE_ELECTRIC_EXPLODE);
            break;
        default:
            break;
    }
}

}  // namespace twofold
