// Merge resolution of a turn: magnet absorption, filling of EMPTY bubbles, the merge of equal
// connected bubbles into their doubled number, chains with their multiplier, and the
// end-of-turn row check that releases the launcher.
#pragma once

#include <functional>
#include <vector>

#include "grid/Bubble.h"
#include "merge/LastMergedBubble.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace twofold {

class Bubbles;
class Scores;

class BubbleMerge : public engine::ComponentOf<BubbleMerge> {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::GameObject> templateBonusPointText;
    engine::Ref<engine::GameObject> templateBigNumberEffect;
    engine::Ref<Bubbles> bubbles;
    engine::Ref<Scores> scores;
    // Handed in by the scene: the field has settled and the turn is over.
    Callback turnEnded;
    std::vector<engine::Ref<Bubble>> mergeList;
    std::vector<engine::Ref<Bubble>> emptyBubbleList;
    std::vector<engine::Ref<Bubble>> magnetBubbles;
    std::vector<engine::Ref<Bubble>> magnetEffectedBubbleList;
    engine::Ref<Bubble> resultBubble;
    LastMergedBubble lastMergedBubble;
    bool isResultBubbleControled = true;
    int totalMerge = 0;

    void MergeControl(Bubble& bubble, bool isBubbleFromShooter);
    void EmptyRowsControl(bool isAddNewRow);

protected:
    void OnCreate() override;

private:
    bool FindMagnetBubble(Bubble& bubble);
    engine::Routine RemoveMagnetBubbles(Callback completion);
    void FindEmptyBubbles(Bubble& bubble);
    engine::Routine RemoveEmptyBubbles(engine::Ref<Bubble> bubble, Callback completion);
    void Merge(Bubble& bubble);
    void SetLastMergedBubble(Bubble& start);
    engine::Routine RemoveMergedBubbles(Callback completion);
    Bubble& CreateResultBubble(int value);
    void CreateBigNumberEffect(engine::Vec3 position);
    void MergeOver();
    void MergeStepDone(int value);
};

}  // namespace twofold
