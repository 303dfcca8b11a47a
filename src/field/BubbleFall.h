// Lets the bubbles fall that no path of bubbles joins to the top row any longer.
#pragma once

#include <vector>

#include "grid/Bubble.h"
#include "grid/FieldEvent.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace twofold {

class Rows;

class BubbleFall : public engine::ComponentOf<BubbleFall> {
public:
    // Handed in by the scene builder.
    engine::Ref<Rows> rows;
    // The bubbles the last check made fall.
    std::vector<engine::Ref<Bubble>> fallingList;

    // Works out the falls on the field as it is and plays them.
    void BubbleFallControl();
    // Plays the falls among a rule's events: each bubble that fell leaves its row and drops.
    void Play(const std::vector<FieldEvent>& events);
    // A new shot begins: the falls made from now on are the ones back to last shot takes back.
    void StartShotFalls();
    // Back to last shot: the bubbles the undone shot made fall and that are still on their way
    // down go at once, without points; falls of earlier shots go on and score.
    void DropShotFalls();

protected:
    void OnCreate() override;

private:
    // The bubbles made to fall since the last shot began.
    std::vector<engine::Ref<Bubble>> shotFalls_;
};

}  // namespace twofold
