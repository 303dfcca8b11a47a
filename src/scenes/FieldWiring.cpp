// The field's wiring.
#include "scenes/FieldWiring.h"

#include <stdexcept>

#include "field/BubbleFall.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "shooting/BubbleBasket.h"
#include "shooting/CameraControl.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

template <class T>
T& Need(engine::World& world, const char* what) {
    T* t = world.FindObjectOfType<T>();
    if (t == nullptr) throw std::logic_error(std::string("the game scene has no ") + what);
    return *t;
}

FieldPoints PointsOf(Scores& scores) {
    const engine::Ref<Scores> keeper = &scores;
    FieldPoints points;
    points.single = [keeper](int value) { keeper->SetSingleBubblePoint(value); };
    points.merged = [keeper](int value, int members) { keeper->SetBubblePoints(value, members); };
    points.bank = [keeper](int multiplier) { keeper->SetPoints(multiplier); };
    return points;
}

}  // namespace

void WireField(engine::World& world, const BubbleTemplateSet& templates, Rows& rows,
               BubbleFall& fall, Bubbles& bubbles, BubbleMerge& merge, Scores& scores,
               GameControl& control) {
    Shooter& shooter = Need<Shooter>(world, "launcher");
    BubbleBasket& basket = Need<BubbleBasket>(world, "basket");

    rows.highlight = [](Bubble& b, bool on) { b.GetComponent<BubbleControl>()->SetActivate(on); };
    fall.rows = &rows;

    bubbles.rows = &rows;
    bubbles.bubbleFall = &fall;
    bubbles.gameControl = &control;
    bubbles.bubbleMerge = &merge;
    bubbles.bubbleBasket = &basket;
    bubbles.shooter = &shooter;
    bubbles.scores = &scores;

    merge.rows = &rows;
    merge.bubbleFall = &fall;
    merge.bubbles = &bubbles;
    merge.scores = &scores;

    const FieldPoints points = PointsOf(scores);
    auto wire = [&](const engine::Ref<engine::GameObject>& bubbleTemplate) {
        BubbleControl& control = *bubbleTemplate->GetComponent<BubbleControl>();
        control.rows = &rows;
        control.points = points;
        control.shakeCamera = [&world](float power, float duration) {
            CameraControl::ShakeMainCamera(world, power, duration);
        };
    };
    for (const auto& t : templates.bubbles)
        wire(t);
    wire(templates.fireball);
}

}  // namespace twofold
