// Plays the turn of a number shot. At each of its phases a rule works out from the field what
// happens (magnet absorption, filling of EMPTY bubbles, a merge step of equal connected
// bubbles into their doubled number, the falls) and this plays its events with their timing;
// the chain goes on from each result while it is in the field, is scored with its multiplier,
// and the end-of-turn row check releases the launcher. Each phase reads the field as it is
// then, so a bubble gone during an animation is simply no longer there.
#pragma once

#include <functional>
#include <vector>

#include "field/LastMergedBubble.h"
#include "grid/Bubble.h"
#include "grid/FieldEvent.h"
#include "grid/FieldPoints.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class SoundControl;
class BubbleFall;
class Bubbles;
class Rows;

class BubbleMerge : public engine::ComponentOf<BubbleMerge> {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::GameObject> templateBonusPointText;
    engine::Ref<engine::GameObject> templateBigNumberEffect;
    // Handed in by the scene builder.
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    engine::Ref<BubbleFall> bubbleFall;
    engine::Ref<Bubbles> bubbles;
    // Where its points go, and the row count changed.
    FieldPoints points;
    Callback rowCountChanged;
    // The field has settled and the turn is over.
    Callback turnEnded;
    // The magnets of this turn, in the order they take their bubbles.
    std::vector<engine::Ref<Bubble>> magnetBubbles;
    engine::Ref<Bubble> resultBubble;
    LastMergedBubble lastMergedBubble;
    // False from the start of a merge step until its result's falls have been played.
    bool isResultBubbleControled = true;
    // Merge steps of this turn's chain so far.
    int totalMerge = 0;

    // A number shot has been placed in the field: its turn begins.
    void MergeControl(Bubble& bubble);
    void EmptyRowsControl(bool isAddNewRow);

protected:
    void OnCreate() override;

private:
    void PlayMagnets(const std::vector<FieldEvent>& events);
    engine::Routine RemoveMagnetBubbles(std::vector<FieldEvent> absorbed, Callback completion);
    engine::Routine RemoveEmptyBubbles(std::vector<FieldEvent> fills, Callback completion);
    // The merge search from a bubble of the field: a step to play, or the chain's end.
    void MergeSearch(Bubble& bubble);
    void PlayMerge(const FieldOutcome& step);
    engine::Routine RemoveMergedBubbles(std::vector<engine::Ref<Bubble>> group,
                                        Callback completion);
    void MergeStepDone(int value, int members);
    Bubble& CreateResultBubble(int value, int members);
    void CreateBigNumberEffect(engine::Vec3 position);
    void MergeOver();
    void ChainOver();
};

}  // namespace twofold
