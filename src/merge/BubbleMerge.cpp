// Merge resolution.
#include "merge/BubbleMerge.h"

#include <algorithm>
#include <string>

#include "flow/Scores.h"
#include "grid/BubbleFall.h"
#include "grid/Bubbles.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"
#include "rules/SaturatingMath.h"

namespace twofold {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// Resolves a turn as a chain of steps, each started from the callback of the one before.
// MergeControl sends a shot to the magnets, then to the EMPTY bubbles, then to the merge of equal
// neighbours; a merged group is removed, its result created, and MergeOver drops what lost its
// support and feeds the result back to MergeControl. When nothing more merges, the chain is scored
// and EmptyRowsControl checks the rows. The steps share the member lists, so one turn must finish
// before the next begins, and routines loop over copies.
bool Contains(const std::vector<Ref<Bubble>>& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(),
                       [b](const Ref<Bubble>& r) { return r.get() == b; });
}

// A slot is occupied when it lies in the field and is not free.
bool Occupied(const Neighbor& n) {
    return !n.outOfArea && !n.isAvailable;
}

// Seconds between one bubble and the next, so that a group is removed or filled one by one.
constexpr double kDestroyGap = GameConstants::MERGED_BUBBLE_DESTROY_DURATION;

}  // namespace

// Both are used later without a null test, so they must exist in the scene when this component is
// created.
void BubbleMerge::OnCreate() {
    bubbles = world().FindObjectOfType<Bubbles>();
    scores = world().FindObjectOfType<Scores>();
}

// Only a shot looks for magnets and EMPTY bubbles; the result of a merge, or a shot whose EMPTY
// neighbours have been filled, comes in with false and goes straight to merging. A magnet next to
// the shot takes over the turn, and the shot itself starts no merge.
void BubbleMerge::MergeControl(Bubble& bubble, bool isBubbleFromShooter) {
    if (isBubbleFromShooter) {
        magnetEffectedBubbleList.clear();
        if (FindMagnetBubble(bubble)) return;
        emptyBubbleList.clear();
        FindEmptyBubbles(bubble);
        if (!emptyBubbleList.empty()) {
            // Held as a Ref because the callback runs frames later, when the shot may be gone.
            Ref<Bubble> shot = &bubble;
            StartRoutine(RemoveEmptyBubbles(shot, [this, shot] {
                if (shot) MergeControl(*shot, false);
            }));
            return;
        }
    }
    mergeList.clear();
    mergeList.emplace_back(&bubble);
    Merge(bubble);
    // Alone in the list means no equal neighbour: a shot then ends its turn unmerged, and a result
    // ends its chain.
    if (mergeList.size() == 1) {
        MergeOver();
        return;
    }
    // Tells MergeOver that a new result is coming that has to be tried for a further merge.
    isResultBubbleControled = false;
    totalMerge += 1;
    // Must be noted now: the group is destroyed before the result is made in its place.
    SetLastMergedBubble(bubble);
    int value = bubble.value;
    // One doubling for each bubble beyond the first: two 8s make 16, three 4s make 4 * 2 * 2 = 16.
    for (size_t i = 1; i < mergeList.size(); ++i)
        value = SaturatingMul(value, 2);
    StartRoutine(RemoveMergedBubbles([this, value] { MergeStepDone(value); }));
}

// Follows equal neighbours recursively. mergeList is also the record of visited bubbles, so the
// caller must put the start in it first; without that check two equal neighbours would call each
// other forever.
void BubbleMerge::Merge(Bubble& b) {
    for (const Neighbor& n : b.neighbors) {
        Bubble* other = n.bubble.get();
        if (!Occupied(n) || other == nullptr || n.value != b.value) continue;
        if (Contains(mergeList, other)) continue;
        mergeList.emplace_back(other);
        Merge(*other);
    }
}

// Looks at direct neighbours only. True means the turn is taken over: once the magnets are done,
// the fall and the row check follow without a merge.
bool BubbleMerge::FindMagnetBubble(Bubble& b) {
    magnetBubbles.clear();
    for (const Neighbor& n : b.neighbors) {
        Bubble* other = n.bubble.get();
        if (Occupied(n) && other != nullptr && other->type == BubbleTypes::MAGNET) {
            magnetBubbles.emplace_back(other);
        }
    }
    if (magnetBubbles.empty()) return false;
    StartRoutine(RemoveMagnetBubbles([this] {
        BubbleFall::Instance().BubbleFallControl();
        EmptyRowsControl(true);
    }));
    return true;
}

engine::Routine BubbleMerge::RemoveMagnetBubbles(Callback completion) {
    SoundControl::Play(SoundIndex::BUBBLE_MAGNET_EXPLODE);
    int completed = 0;
    const std::vector<Ref<Bubble>> magnets = magnetBubbles;
    for (const auto& m : magnets) {
        BubbleControl& control = *m->GetComponent<BubbleControl>();
        control.MagnetEffectedBubbles.clear();
        for (const Neighbor& n : m->neighbors) {
            Bubble* other = n.bubble.get();
            if (!Occupied(n) || other == nullptr) continue;
            // Magnets do not absorb each other, and a bubble between two magnets goes to the first
            // one only, so its value is not counted twice.
            if (Contains(magnetBubbles, other) || Contains(magnetEffectedBubbleList, other))
                continue;
            magnetEffectedBubbleList.emplace_back(other);
            control.MagnetEffectedBubbles.emplace_back(other);
        }
        // The result is ignored, so a magnet destroyed on the way counts as done too. The counter
        // is captured by reference, which holds because this routine stays alive until every
        // magnet has reported.
        StartRoutine(control.MagnetActivate([&completed](bool) { ++completed; }));
    }
    while (completed < static_cast<int>(magnets.size()))
        co_await engine::NextFrame();
    completion();
}

// Walks through EMPTY bubbles that touch each other, so a whole connected patch is filled, not
// just those beside the shot. The list stops the walk from going back.
void BubbleMerge::FindEmptyBubbles(Bubble& b) {
    for (const Neighbor& n : b.neighbors) {
        Bubble* other = n.bubble.get();
        if (!Occupied(n) || other == nullptr || other->type != BubbleTypes::EMPTY) continue;
        if (Contains(emptyBubbleList, other)) continue;
        emptyBubbleList.emplace_back(other);
        FindEmptyBubbles(*other);
    }
}

// Each EMPTY bubble is replaced by one with the shot's value, which the following merge can then
// join: a 4 that fills two of them makes a group of three and becomes 16.
engine::Routine BubbleMerge::RemoveEmptyBubbles(Ref<Bubble> bubble, Callback completion) {
    int filled = 0;
    const std::vector<Ref<Bubble>> empties = emptyBubbleList;
    const int value = bubble ? bubble->value : 0;
    for (const auto& e : empties) {
        if (!e) continue;
        Bubble& empty = *e;
        SoundControl::Play(SoundIndex::BUBBLE_DESTROY);
        Bubble& r = bubbles->CreateBubbleFromValue(value);
        // Position and slot are copied from the EMPTY bubble while it still exists; the new bubble
        // takes the slot before the old one is destroyed.
        r.gameObject().SetPosition(empty.gameObject().position());
        bubbles->AddBubble(r, empty.RowIndex, empty.BubbleIndex, false);
        StartRoutine(r.GetComponent<BubbleControl>()->Create([&filled](bool) { ++filled; }));
        empty.GetComponent<BubbleControl>()->CreateBubbleEmptyDestroyEffect();
        world().Destroy(&empty.gameObject());
        co_await engine::WaitSeconds(kDestroyGap);
    }
    while (filled < static_cast<int>(empties.size()))
        co_await engine::NextFrame();
    completion();
}

// Picks the member farthest from the start, so the result appears at the far end of the group: in
// a straight line of three the squared distances are 0, 1 and 4 diameters squared, and the last
// one wins.
void BubbleMerge::SetLastMergedBubble(Bubble& start) {
    Bubble* candidate = mergeList.back().get();
    float best = 0.0f;
    const engine::Vec2 origin = start.gameObject().position().xy();
    // Squared slot distances differ by at least a squared diameter, while landing positions
    // carry float noise: only a clearly greater distance wins, so equal ones stay a tie and
    // the member found first keeps it.
    const float tolerance =
        0.01f * BubbleConstants::BUBBLE_DIAMETER * BubbleConstants::BUBBLE_DIAMETER;
    for (const auto& e : mergeList) {
        const float d = engine::Vec2::SqrDistance(e->gameObject().position().xy(), origin);
        if (d > best + tolerance) {
            candidate = e.get();
            best = d;
        }
    }
    lastMergedBubble.Position = candidate->gameObject().position();
    lastMergedBubble.RowIndex = candidate->RowIndex;
    lastMergedBubble.BubbleIndex = candidate->BubbleIndex;
}

// Each Remove frees the slot at once while the shrinking overlaps the next one, so the result can
// be placed even if the last bubble is still visible. mergeList keeps its members, as its size is
// needed for the score.
engine::Routine BubbleMerge::RemoveMergedBubbles(Callback completion) {
    const std::vector<Ref<Bubble>> group = mergeList;
    for (const auto& b : group) {
        if (b) b->GetComponent<BubbleControl>()->Remove(true, false);
        co_await engine::WaitSeconds(kDestroyGap);
    }
    completion();
}

void BubbleMerge::MergeStepDone(int value) {
    SoundControl::Play(SoundIndex::BUBBLE_MERGE);
    if (SoundControl* sound = SoundControl::Instance()) sound->ResetBubbleDestroyPitch();
    Bubble& result = CreateResultBubble(value);
    resultBubble = &result;
    // MergeOver runs whether or not the pop-in was completed, so losing the result does not stall
    // the turn; resultBubble, a Ref, then reads as null there.
    StartRoutine(result.GetComponent<BubbleControl>()->Create([this](bool) { MergeOver(); }));
}

Bubble& BubbleMerge::CreateResultBubble(int value) {
    Bubble& b = bubbles->CreateBubbleFromValue(value);
    // The position comes before the point text, which appears where the bubble is.
    b.gameObject().SetPosition(lastMergedBubble.Position);
    b.GetComponent<BubbleControl>()->CreatePointText();
    scores->SetBubblePoints(b.value, static_cast<int>(mergeList.size()));
    bubbles->AddBubble(b, lastMergedBubble.RowIndex, lastMergedBubble.BubbleIndex, false);
    if (value >= GameConstants::MIN_BIG_NUMBER_EFFECT_VALUE) {
        CreateBigNumberEffect(b.gameObject().position());
    }
    return b;
}

void BubbleMerge::CreateBigNumberEffect(Vec3 position) {
    SoundControl::Play(SoundIndex::MERGE_BIG_NUMGER);
    if (!templateBigNumberEffect) return;
    GameObject& effect = world().Instantiate(*templateBigNumberEffect, position);
    world().Destroy(&effect, 2.0);
}

// Runs after each merge and once more when the chain ends. The flag is set before the result goes
// back to MergeControl: if that finds no partner, the second call skips this block and scores; if
// it merges again, the flag is cleared and the cycle repeats.
void BubbleMerge::MergeOver() {
    if (!isResultBubbleControled) {
        BubbleFall::Instance().BubbleFallControl();
        isResultBubbleControled = true;
        // A result that lost its support is falling: it is no longer part of the field and
        // must not merge with the bubbles it left, so the chain ends here.
        Bubble* result = resultBubble.get();
        if (result != nullptr && Rows::Instance().Holds(*result)) {
            MergeControl(*result, false);
            return;
        }
    }
    // A single merge earns no bonus text; two in a chain show "x2".
    if (totalMerge > 1) {
        SoundControl::Play(SoundIndex::MULTIPLE_MERGE);
        if (templateBonusPointText) {
            GameObject& text = world().Instantiate(*templateBonusPointText, Vec3{});
            if (auto* label = text.GetComponentInChildren<engine::TextLabel>(true)) {
                label->text = "x" + std::to_string(totalMerge);
            }
            world().Destroy(&text, 2.0);
        }
    }
    scores->SetPoints(totalMerge);
    // Cleared only after scoring, so the next turn counts its chain from zero.
    totalMerge = 0;
    EmptyRowsControl(true);
}

// Empty rows go first, so that only rows in use are counted. With enough of them the turn ends
// here; with too few, a new row is requested instead and turnEnded is not called by this pass.
void BubbleMerge::EmptyRowsControl(bool isAddNewRow) {
    Rows& rows = Rows::Instance();
    rows.RemoveEmptyRows();
    const int count = rows.Count();
    if (count >= GameConstants::MIN_ROW_COUNT_IN_AREA) {
        turnEnded();
    } else if (isAddNewRow) {
        bubbles->AddNewRow();
    }
    scores->SetRowCount();
}

}  // namespace twofold
