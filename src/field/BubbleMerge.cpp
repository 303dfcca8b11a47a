// Playing a number shot's turn.
#include "field/BubbleMerge.h"

#include <optional>
#include <string>

#include "field/BubbleFall.h"
#include "field/Bubbles.h"
#include "grid/FieldRules.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/Prefixed.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "rules/GameConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The wait after each bubble, both when EMPTY bubbles are filled and when a merged group is taken
// away. It also follows the last one, so a group of four takes four gaps before its result
// appears.
constexpr double kDestroyGap = GameConstants::MERGED_BUBBLE_DESTROY_DURATION;

}  // namespace

void BubbleMerge::OnCreate() {
    RequireWired("BubbleMerge", {{"sound", sound},
                                 {"rows", rows},
                                 {"bubbleFall", bubbleFall},
                                 {"bubbles", bubbles},
                                 {"points", points.IsWired()},
                                 {"rowCountChanged", rowCountChanged},
                                 {"turnEnded", turnEnded},
                                 {"templateBonusPointText", templateBonusPointText},
                                 {"templateBigNumberEffect", templateBigNumberEffect}});
}

// Tries the phases in a fixed order: magnets, then fills, then the merge search. PreviewShot runs
// the rules in this same order, so a change here must be made there too or the bot's forecast no
// longer matches the play. A turn with magnets never reaches the merge search, and nothing is
// banked for it.
void BubbleMerge::MergeControl(Bubble& bubble) {
    const Field& field = rows->field();
    const Slot shot = Rows::SlotOf(bubble);
    const FieldOutcome magnets = AbsorbByMagnets(field, shot);
    if (!magnets.events.empty()) {
        PlayMagnets(magnets.events);
        return;
    }
    FieldOutcome fills = FillEmpties(field, shot);
    if (!fills.events.empty()) {
        const Ref<Bubble> shotBubble = &bubble;
        StartRoutine(RemoveEmptyBubbles(std::move(fills.events), [this, shotBubble] {
            if (shotBubble) MergeSearch(*shotBubble);
        }));
        return;
    }
    MergeSearch(bubble);
}

void BubbleMerge::PlayMagnets(const std::vector<FieldEvent>& events) {
    // Each magnet scores itself when it is done: only the absorptions are played here.
    std::vector<FieldEvent> absorbed;
    // The slots are turned into bubbles now, while the field is still the one the rule worked on.
    magnetBubbles.clear();
    for (const FieldEvent& e : events) {
        if (e.kind != FieldEventKind::Absorbed) continue;
        absorbed.push_back(e);
        magnetBubbles.emplace_back(rows->BubbleAt(e.slot));
    }
    // The absorbed bubbles may have held others up, so the falls are played before the rows are
    // checked.
    StartRoutine(RemoveMagnetBubbles(std::move(absorbed), [this] {
        bubbleFall->BubbleFallControl();
        EmptyRowsControl(true);
    }));
}

// Starts the magnets without waiting between them, then looks once a frame whether they have all
// reported back. The events are taken by value because the routine runs on after PlayMagnets has
// returned, and the counter lives in the routine for as long as it waits.
engine::Routine BubbleMerge::RemoveMagnetBubbles(std::vector<FieldEvent> absorbed,
                                                 Callback completion) {
    sound->PlaySound(SoundIndex::BUBBLE_MAGNET_EXPLODE);
    int completed = 0;
    for (const FieldEvent& e : absorbed) {
        BubbleControl& control = *rows->BubbleAt(e.slot)->GetComponent<BubbleControl>();
        control.MagnetEffectedBubbles.clear();
        for (const Slot s : e.cells)
            control.MagnetEffectedBubbles.emplace_back(rows->BubbleAt(s));
        StartRoutine(control.MagnetActivate([&completed](bool) { ++completed; }));
    }
    while (completed < static_cast<int>(absorbed.size()))
        co_await engine::NextFrame();
    completion();
}

// Replaces the EMPTY bubbles one after another, each by a number bubble in the same slot. The
// appearing effects overlap the gaps: with three fills there are three gaps, then a wait until all
// three effects have reported, and only then does the merge search start.
engine::Routine BubbleMerge::RemoveEmptyBubbles(std::vector<FieldEvent> fills,
                                                Callback completion) {
    int filled = 0;
    for (const FieldEvent& e : fills) {
        Bubble& empty = *rows->BubbleAt(e.slot);
        sound->PlaySound(SoundIndex::BUBBLE_DESTROY);
        Bubble& r = bubbles->CreateBubbleFromValue(e.cell.value);
        r.gameObject().SetPosition(empty.gameObject().position());
        // With false, AddBubble does not call MergeControl, which would begin a second turn inside
        // this one.
        bubbles->AddBubble(r, e.slot.row, e.slot.slot, false);
        StartRoutine(r.GetComponent<BubbleControl>()->Create([&filled](bool) { ++filled; }));
        empty.GetComponent<BubbleControl>()->CreateBubbleEmptyDestroyEffect();
        world().Destroy(&empty.gameObject());
        co_await engine::WaitSeconds(kDestroyGap);
    }
    while (filled < static_cast<int>(fills.size()))
        co_await engine::NextFrame();
    completion();
}

// Having no step leads to MergeOver with isResultBubbleControled true, which ends the chain. This
// is also the way out for a shot that merges with nothing.
void BubbleMerge::MergeSearch(Bubble& bubble) {
    const std::optional<FieldOutcome> step = MergeStep(rows->field(), Rows::SlotOf(bubble));
    if (step) {
        PlayMerge(*step);
    } else {
        MergeOver();
    }
}

void BubbleMerge::PlayMerge(const FieldOutcome& step) {
    // A step is its merge and the points of its result.
    const FieldEvent& merged = step.events.at(0);
    const int members = step.events.at(1).count;
    // Tells MergeOver that a result is coming whose falls must be played before the chain goes on.
    isResultBubbleControled = false;
    totalMerge += 1;
    // Place and slot are noted before the group is removed, since the result is created there only
    // afterwards.
    lastMergedBubble.Position = rows->BubbleAt(merged.slot)->gameObject().position();
    lastMergedBubble.RowIndex = merged.slot.row;
    lastMergedBubble.BubbleIndex = merged.slot.slot;
    std::vector<Ref<Bubble>> group;
    for (const Slot s : merged.cells)
        group.emplace_back(rows->BubbleAt(s));
    // Copied out because the step belongs to MergeSearch and is gone by the time the routine
    // completes.
    const int value = merged.cell.value;
    StartRoutine(RemoveMergedBubbles(std::move(group),
                                     [this, value, members] { MergeStepDone(value, members); }));
}

// A member that has vanished in the meantime is skipped, but its gap is still waited.
engine::Routine BubbleMerge::RemoveMergedBubbles(std::vector<Ref<Bubble>> group,
                                                 Callback completion) {
    for (const auto& b : group) {
        if (b) b->GetComponent<BubbleControl>()->Remove(true, false);
        co_await engine::WaitSeconds(kDestroyGap);
    }
    completion();
}

void BubbleMerge::MergeStepDone(int value, int members) {
    sound->PlaySound(SoundIndex::BUBBLE_MERGE);
    sound->ResetBubbleDestroyPitch();
    Bubble& result = CreateResultBubble(value, members);
    resultBubble = &result;
    StartRoutine(result.GetComponent<BubbleControl>()->Create([this](bool) { MergeOver(); }));
}

// Reports the step's points but does not bank them: they are multiplied only when ChainOver knows
// the number of steps. The chain continues from MergeOver, so AddBubble is again told not to start
// a turn.
Bubble& BubbleMerge::CreateResultBubble(int value, int members) {
    Bubble& b = bubbles->CreateBubbleFromValue(value);
    b.gameObject().SetPosition(lastMergedBubble.Position);
    b.GetComponent<BubbleControl>()->CreatePointText();
    points.merged(b.value, members);
    bubbles->AddBubble(b, lastMergedBubble.RowIndex, lastMergedBubble.BubbleIndex, false);
    if (value >= GameConstants::MIN_BIG_NUMBER_EFFECT_VALUE) {
        CreateBigNumberEffect(b.gameObject().position());
    }
    return b;
}

void BubbleMerge::CreateBigNumberEffect(Vec3 position) {
    sound->PlaySound(SoundIndex::MERGE_BIG_NUMGER);
    GameObject& effect = world().Instantiate(*templateBigNumberEffect, position);
    world().Destroy(&effect, 2.0);
}

// Reached in two ways. After a result has appeared the flag is false: falls are played and the
// search goes on from the result. When that search finds nothing it comes back here with the flag
// true and falls through to ChainOver.
void BubbleMerge::MergeOver() {
    if (!isResultBubbleControled) {
        bubbleFall->BubbleFallControl();
        // Must be set before MergeSearch, which can call MergeOver straight away. With the flag
        // still false the two would call each other without end.
        isResultBubbleControled = true;
        // A result that lost its support is falling: it is no longer part of the field and
        // must not merge with the bubbles it left, so the chain ends here.
        Bubble* result = resultBubble.get();
        if (result != nullptr && rows->Holds(*result)) {
            MergeSearch(*result);
            return;
        }
    }
    ChainOver();
}

// A chain of three steps shows x3 and banks its sum three times over; a single merge shows no
// text. A shot without a merge banks a count of 0. The count is reset before the row check because
// that check can end the turn.
void BubbleMerge::ChainOver() {
    if (totalMerge > 1) {
        sound->PlaySound(SoundIndex::MULTIPLE_MERGE);
        GameObject& text = world().Instantiate(*templateBonusPointText, Vec3{});
        if (auto* label = text.GetComponentInChildren<engine::TextLabel>(true)) {
            label->text = engine::Prefixed("x", std::to_string(totalMerge));
        }
        world().Destroy(&text, 2.0);
    }
    points.bank(totalMerge);
    totalMerge = 0;
    EmptyRowsControl(true);
}

// Empty rows go first so that NeedsNewRow judges the trimmed field. If a row is needed and
// allowed, the turn stays open and AddNewRow ends it once the row has slid in. AddNewRow's own
// callback passes false, so one new row cannot call for another.
void BubbleMerge::EmptyRowsControl(bool isAddNewRow) {
    rows->RemoveEmptyRows();
    if (!NeedsNewRow(rows->field())) {
        turnEnded();
    } else if (isAddNewRow) {
        bubbles->AddNewRow();
    }
    rowCountChanged();
}

}  // namespace twofold
