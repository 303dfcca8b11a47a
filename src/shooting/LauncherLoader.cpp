// The launcher's loading of the next bubble and of the bonus bubbles.
#include "shooting/LauncherLoader.h"

#include "field/Bubbles.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "platform/Collider2D.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/BubbleBasket.h"
#include "shooting/LauncherAim.h"
#include "shooting/Shooter.h"

namespace twofold {

void LauncherLoader::OnCreate() {
    RequireWired("LauncherLoader", {{"rows", rows},
                                    {"shooter", shooter},
                                    {"aim", aim},
                                    {"bubbles", bubbles},
                                    {"bubbleBasket", bubbleBasket},
                                    {"shooterGun", shooterGun}});
}

bool LauncherLoader::IsSpecialLoaded() const {
    return shooter->turn().IsBonusUsing() ||
           (shooterBubble && shooterBubble->type == BubbleTypes::FIREBALL);
}

Bubble* LauncherLoader::HiddenBubble() const {
    if (!shooterBubble || shooterBubble->type != BubbleTypes::FIREBALL) return nullptr;
    return shooterBubbleHide.get();
}

void LauncherLoader::Swap() {
    // A fireball or an electric bonus bubble has to be fired: the basket keeps still.
    if (IsSpecialLoaded() || !shooter->turn().StartSwap()) return;
    WaitForNextShoot();
    bubbleBasket->SwapBubbles();
}

void LauncherLoader::WaitForNextShoot() {
    StartRoutine(WaitAndLoad());
}

engine::Routine LauncherLoader::WaitAndLoad() {
    Turn& turn = shooter->turn();
    // Counts this routine as waiting for as long as its frame lives, however it ends. While
    // one waits, the landing targets may describe an older field (the routine rebuilds them
    // when it loads, after this frame's input step), so the launcher takes no input.
    const Turn::PendingLoad pending(turn);
    while (!turn.IsNewBubbleReady() || turn.IsShooting())
        co_await engine::NextFrame();
    if (turn.TakeDelayedRow()) {
        bubbles->AddNewRow();
        WaitForNextShoot();
        co_return;
    }
    SetShooterBubble();
    shooter->links.bubbleLoaded();
}

void LauncherLoader::AddTimeUpRow() {
    Turn& turn = shooter->turn();
    if (turn.StartRow()) {
        aim->DisableLine();
        bubbles->AddNewRow();
        WaitForNextShoot();
    } else {
        turn.DelayRow();
    }
}

void LauncherLoader::LoadIntoGun(Bubble& bubble) {
    // The aim was found for the bubble loaded before (a slot, or a bubble a fireball burns): a
    // finger or the keys aim again for this one before anything is fired.
    aim->DisableLine();
    bubble.gameObject().SetPosition(shooterGun->position());
    bubble.gameObject().SetParent(shooterGun.get());
    if (auto* c = bubble.GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void LauncherLoader::SetShooterBubble() {
    shooterBubble = nextBubble;
    if (!shooterBubble) return;
    LoadIntoGun(*shooterBubble);
    aim->ChangeLineDotTexture();
    rows->ActivateBubble(true, shooterBubble->value);
    aim->CreateHelpers();
}

void LauncherLoader::SetFirstBubble(Bubble& bubble) {
    shooterBubble = &bubble;
    nextBubble = &bubble;
    shooter->turn().LoadFirst();
    aim->ChangeLineDotTexture();
    SetShooterBubble();
    shooter->links.bubbleLoaded();
}

void LauncherLoader::SetNextBubble(Bubble& bubble) {
    nextBubble = &bubble;
    bubble.gameObject().SetRotation(shooterGun->rotation());
    shooter->turn().NextArrived();
}

void LauncherLoader::ChangeBubble(Bubble& bubble) {
    ReplaceLoaded(bubble, false);
}

void LauncherLoader::ReplaceLoaded(Bubble& bubble, bool isDestroyImmediate) {
    const bool special = IsSpecialLoaded();
    if (Bubble* hidden = HiddenBubble()) world().Destroy(&hidden->gameObject());
    shooterBubbleHide = nullptr;
    if (shooterBubble) {
        shooterBubble->GetComponent<BubbleControl>()->Remove(false, isDestroyImmediate);
    }
    if (special) {
        // The bonus bubble it replaces will never land, and the landing is what would start
        // the level timer again.
        shooter->turn().DropBonus();
        shooter->turn().ReleaseRowTimer();
    }
    // The basket swaps what it names as the launcher's bubble: it has to be this one.
    bubbleBasket->SetShooterBubble(bubble);
    if (shooter->turn().IsSwapping()) {
        // The swap under way takes the new bubble to the basket and brings the basket's one
        // here, which the launcher loads as after any swap.
        shooterBubble = &bubble;
        nextBubble = &bubble;
        LoadIntoGun(bubble);
        return;
    }
    SetNextBubble(bubble);
    SetShooterBubble();
}

void LauncherLoader::SetBonusBubble(Bubble& bubble) {
    shooter->turn().LoadBonus();
    shooter->turn().HoldRowTimer();
    if (shooterBubble) world().Destroy(&shooterBubble->gameObject());
    shooterBubble = &bubble;
    nextBubble = &bubble;
    // The basket names the launcher's bubble for a swap; once a fireball has been fired over
    // this one, a swap is taken again.
    bubbleBasket->SetShooterBubble(bubble);
    LoadIntoGun(bubble);
    aim->ChangeLineDotTexture();
    rows->ActivateBubble(false, 0);
}

void LauncherLoader::SetBubbleFireball(Bubble& bubble) {
    if (shooterBubble && shooterBubble->type == BubbleTypes::FIREBALL) {
        // A fireball over a fireball replaces it; the number bubble hidden under the first
        // one stays the one that comes back.
        world().Destroy(&shooterBubble->gameObject());
    } else {
        shooterBubbleHide = shooterBubble;
        if (shooterBubble) shooterBubble->gameObject().SetActive(false);
    }
    nextBubble = &bubble;
    rows->ActivateBubble(false, 0);
    shooterBubble = &bubble;
    LoadIntoGun(bubble);
    aim->ChangeLineDotTexture();
    aim->DestroyShooterBlockers();
}

void LauncherLoader::BringBackHidden() {
    if (shooterBubble) world().Destroy(&shooterBubble->gameObject());
    shooterBubble = shooterBubbleHide;
    nextBubble = shooterBubbleHide;
    if (shooterBubble) shooterBubble->gameObject().SetActive(true);
}

}  // namespace twofold
