// The basket and its moves.
#include "shooting/BubbleBasket.h"

#include "field/Bubbles.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/RequireWired.h"
#include "shooting/BubbleBasketMoveHelper.h"
#include "shooting/LauncherLoader.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

// The two waypoint lists are not checked here. An empty one is legal: the move over it has no path
// to follow and goes straight on to its end.
void BubbleBasket::OnCreate() {
    RequireWired("BubbleBasket", {{"sound", sound},
                                  {"bubbles", bubbles},
                                  {"loader", loader},
                                  {"basketHandler", basketHandler},
                                  {"shooterHandler", shooterHandler},
                                  {"swapButton", swapButton},
                                  {"templateMoveHelper", templateMoveHelper}});
}

void BubbleBasket::OnStart() {
    // Must be taken before the swing starts, because each frame's height is counted from this
    // point.
    bubbleHandlerStartPos = basketHandler->position();
    StartRoutine(BubbleHandlerSwing());
}

engine::Routine BubbleBasket::BubbleHandlerSwing() {
    for (;;) {
        // Runs from 0 up to 0.1 and back, 0.15 units a second, so a whole bob takes about 1.33
        // seconds. At time 1.0 the input is 0.15, which folds back to 0.05.
        const float p = engine::PingPong(static_cast<float>(world().clock().time()) * 0.15f, 0.1f);
        // Set from the start position and not added to the current one, so the bob cannot drift.
        basketHandler->SetPosition(bubbleHandlerStartPos + Vec3{0.0f, p, 0.0f});
        co_await engine::NextFrame();
    }
}

std::vector<Vec3> BubbleBasket::Positions(
    const std::vector<engine::Ref<GameObject>>& waypoints) const {
    std::vector<Vec3> out;
    for (const auto& w : waypoints) {
        // Empty waypoint entries are skipped. The positions are copied when a move starts, so a
        // waypoint moved later does not bend a path already under way.
        if (w) out.push_back(w->position());
    }
    return out;
}

void BubbleBasket::SetBubble(Bubble& bubble) {
    bubbleInBasket = &bubble;
    bubble.gameObject().SetPosition(basketHandler->position());
    // As the handle's child the bubble bobs along with it.
    bubble.gameObject().SetParent(basketHandler.get());
    StartRoutine(bubble.GetComponent<BubbleControl>()->Born(20.0f, false));
}

// Needs a bubble in the basket. It stays the handle's child and the basket's bubble during the
// flight; MoveEnd hands it over.
void BubbleBasket::MoveBubbleToShooter() {
    GameObject& helperObject = world().Instantiate(*templateMoveHelper, gameObject().position());
    auto* helper = helperObject.GetComponent<BubbleBasketMoveHelper>();
    bubbleInBasket->GetComponent<BubbleControl>()->SetMoveEffect(true);
    StartRoutine(helper->Move(&bubbleInBasket->gameObject(), Positions(basketHandlerMovePoints),
                              [this](bool) { MoveEnd(false); }));
}

// Needs a bubble at both ends. The references change places only in MoveEnd, so until then each
// still names the bubble that set out from its side.
void BubbleBasket::SwapBubbles() {
    sound->PlaySound(SoundIndex::BUBBLE_SWAP);
    GameObject& helperObject = world().Instantiate(*templateMoveHelper, gameObject().position());
    auto* helper = helperObject.GetComponent<BubbleBasketMoveHelper>();
    shooterBubble->GetComponent<BubbleControl>()->SetMoveEffect(true);
    bubbleInBasket->GetComponent<BubbleControl>()->SetMoveEffect(true);
    StartRoutine(helper->Swap(&bubbleInBasket->gameObject(), Positions(basketHandlerMovePoints),
                              &shooterBubble->gameObject(), Positions(shooterHandlerMovePoints),
                              [this](bool) { MoveEnd(true); }));
    StartRoutine(RotateSwapButton());
}

engine::Routine BubbleBasket::RotateSwapButton() {
    float angle = 0.0f;
    for (;;) {
        if (angle >= 360.0f) co_return;
        // At 900 degrees a second the turn takes 0.4 seconds. MoveTowards stops at 360 and does
        // not pass it, so the button ends looking unturned.
        angle = engine::MoveTowards(angle, 360.0f, world().clock().deltaTime() * 900.0f);
        swapButton->SetLocalRotation(-angle);
        co_await engine::NextFrame();
    }
}

void BubbleBasket::MoveEnd(bool afterSwap) {
    if (!afterSwap) {
        // From here both references name the same bubble, until SetBubble puts a new one in the
        // basket.
        shooterBubble = bubbleInBasket;
        Bubble& b = *shooterBubble;
        b.gameObject().SetParent(nullptr);
        b.GetComponent<BubbleControl>()->SetMoveEffect(false);
        b.gameObject().SetPosition(shooterHandler->position());
        loader->SetNextBubble(b);
        bubbles->CreateBasketBubble();
        return;
    }
    // Kept aside because the next line overwrites it. Either side may have become null during the
    // flight; the other is still put in its place.
    Bubble* former = bubbleInBasket.get();
    bubbleInBasket = shooterBubble;
    if (Bubble* basket = bubbleInBasket.get()) {
        basket->gameObject().SetPosition(basketHandler->position());
        basket->gameObject().SetParent(basketHandler.get());
        // The launcher's bubble may arrive turned; in the basket it sits straight on the handle.
        basket->gameObject().SetLocalRotation(0.0f);
        basket->GetComponent<BubbleControl>()->SetMoveEffect(false);
    }
    shooterBubble = former;
    if (former != nullptr) {
        former->gameObject().SetParent(nullptr);
        former->GetComponent<BubbleControl>()->SetMoveEffect(false);
        former->gameObject().SetPosition(shooterHandler->position());
        loader->SetNextBubble(*former);
    }
}

// Works on an empty basket too: then there is nothing to remove and the new bubble is just set.
void BubbleBasket::ChangeBubble(Bubble& basketBubble) {
    // The old bubble dies on its own schedule, where it sits.
    if (Bubble* old = bubbleInBasket.get())
        old->GetComponent<BubbleControl>()->Remove(false, false);
    SetBubble(basketBubble);
}

// Only records the bubble, for a later swap; it neither moves it nor tells the loader.
void BubbleBasket::SetShooterBubble(Bubble& bubble) {
    shooterBubble = &bubble;
}

// An empty basket counts as 0.
int BubbleBasket::GetBasketBubbleValue() const {
    return bubbleInBasket ? bubbleInBasket->value : 0;
}

}  // namespace twofold
