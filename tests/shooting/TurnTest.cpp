// The launcher's turn without a scene: every transition from every phase it can start in,
// allowed or refused, the holds counted per holder, the swap and the row timer's hold.
#include "shooting/Turn.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace twofold {
namespace {

using Phase = Turn::Phase;
using Holder = Turn::Holder;

// Turns a phase into text, so that a failed comparison in the transition table prints a word such
// as "flying" instead of a bare enum value. The switch has no default, which lets a compiler that
// warns about unhandled enum values point at a phase added to Turn but not here.
const char* Name(Phase p) {
    switch (p) {
        case Phase::Loading:
            return "loading";
        case Phase::Aiming:
            return "aiming";
        case Phase::Flying:
            return "flying";
        case Phase::Resolving:
            return "resolving";
        case Phase::Swapping:
            return "swapping";
        case Phase::Paused:
            return "paused";
        case Phase::Over:
            return "over";
    }
    // Reached for a value outside the cases above. "?" equals none of the phase names, so a
    // comparison with a real phase fails instead of passing by chance.
    return "?";
}

// Each start is reached by allowed transitions only, so a refusal on the way fails the test.
Turn Start(const std::string& name) {
    // The && chains stop at the first refused move and return false. "flying" and "flying, next
    // in" differ by one call: after CallNext the next bubble has yet to arrive, while without it
    // the next bubble still counts as there. EndShot therefore leads to Loading from the first and
    // to Aiming from the second.
    const std::map<std::string, std::function<bool(Turn&)>> starts = {
        {"empty", [](Turn&) { return true; }},
        {"aiming", [](Turn& t) { return t.LoadFirst(); }},
        {"flying", [](Turn& t) { return t.LoadFirst() && t.Fire() && t.CallNext(); }},
        {"flying, next in", [](Turn& t) { return t.LoadFirst() && t.Fire(); }},
        {"resolving",
         [](Turn& t) { return t.LoadFirst() && t.Fire() && t.CallNext() && t.Land(); }},
        {"resolving, next in",
         [](Turn& t) {
             // The next bubble arrives before the shot lands, so EndShot finds it ready and goes
             // straight to Aiming.
             return t.LoadFirst() && t.Fire() && t.CallNext() && t.NextArrived() && t.Land();
         }},
        {"coming",
         [](Turn& t) {
             // The shot is over but the called bubble has not arrived. The phase is Loading, as in
             // "empty", yet NextArrived is accepted here and refused there.
             return t.LoadFirst() && t.Fire() && t.CallNext() && t.Land() && t.EndShot();
         }},
        {"swapping", [](Turn& t) { return t.LoadFirst() && t.StartSwap(); }},
        {"paused", [](Turn& t) { return t.LoadFirst() && t.Hold(Holder::Pause); }},
        {"over", [](Turn& t) { return t.LoadFirst() && t.EndGame(); }},
        {"row", [](Turn& t) { return t.LoadFirst() && t.StartRow(); }},
    };
    Turn turn;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a Turn. The caller gets the turn even after a refusal. A
    // name that is not in the map makes at() throw.
    EXPECT_TRUE(starts.at(name)(turn)) << "reaching " << name;
    return turn;
}

TEST(Turn, StartsLoadingWithNothingHeld) {
    const Turn turn;
    EXPECT_EQ(turn.phase(), Phase::Loading);
    EXPECT_FALSE(turn.IsNewBubbleReady());
    EXPECT_FALSE(turn.IsShooting());
    EXPECT_FALSE(turn.IsPaused());
    EXPECT_FALSE(turn.TakesInput());
}

TEST(Turn, EachTransitionFromEachPhase) {
    const std::map<std::string, std::function<bool(Turn&)>> moves = {
        {"LoadFirst", [](Turn& t) { return t.LoadFirst(); }},
        {"Fire", [](Turn& t) { return t.Fire(); }},
        {"CallNext", [](Turn& t) { return t.CallNext(); }},
        {"Land", [](Turn& t) { return t.Land(); }},
        {"EndShot", [](Turn& t) { return t.EndShot(); }},
        {"StartRow", [](Turn& t) { return t.StartRow(); }},
        {"StartSwap", [](Turn& t) { return t.StartSwap(); }},
        {"NextArrived", [](Turn& t) { return t.NextArrived(); }},
        {"EndGame", [](Turn& t) { return t.EndGame(); }},
    };
    struct Case {
        const char* start;
        const char* move;
        bool allowed;
        Phase after;
    };
    // For a refused move the last column repeats the phase of the start, since a refusal must
    // leave the phase alone. Some allowed moves keep the phase too, such as NextArrived while
    // flying, so the result and the phase are both needed. A pause blocks Fire and StartSwap but
    // not StartRow, and EndShot closes a row as well as a shot.
    const Case cases[] = {
        {"empty", "LoadFirst", true, Phase::Aiming},
        {"aiming", "LoadFirst", false, Phase::Aiming},
        {"empty", "Fire", false, Phase::Loading},
        {"aiming", "Fire", true, Phase::Flying},
        {"aiming", "CallNext", false, Phase::Aiming},
        {"flying, next in", "CallNext", true, Phase::Flying},
        {"flying", "CallNext", false, Phase::Flying},
        {"flying", "Fire", false, Phase::Flying},
        {"coming", "Fire", false, Phase::Loading},
        {"swapping", "Fire", false, Phase::Swapping},
        {"paused", "Fire", false, Phase::Paused},
        {"over", "Fire", false, Phase::Over},
        {"flying", "Land", true, Phase::Resolving},
        {"aiming", "Land", false, Phase::Aiming},
        {"resolving", "Land", false, Phase::Resolving},
        {"resolving", "EndShot", true, Phase::Loading},
        {"resolving, next in", "EndShot", true, Phase::Aiming},
        {"flying", "EndShot", true, Phase::Loading},
        {"flying, next in", "EndShot", true, Phase::Aiming},
        {"row", "EndShot", true, Phase::Aiming},
        {"aiming", "EndShot", false, Phase::Aiming},
        {"aiming", "StartRow", true, Phase::Resolving},
        {"paused", "StartRow", true, Phase::Resolving},
        {"flying", "StartRow", false, Phase::Flying},
        {"coming", "StartRow", false, Phase::Loading},
        {"swapping", "StartRow", false, Phase::Swapping},
        {"aiming", "StartSwap", true, Phase::Swapping},
        {"swapping", "StartSwap", false, Phase::Swapping},
        {"flying, next in", "StartSwap", false, Phase::Flying},
        {"paused", "StartSwap", false, Phase::Paused},
        {"over", "StartSwap", false, Phase::Over},
        {"coming", "NextArrived", true, Phase::Aiming},
        {"swapping", "NextArrived", true, Phase::Aiming},
        {"flying", "NextArrived", true, Phase::Flying},
        {"aiming", "NextArrived", false, Phase::Aiming},
        {"empty", "NextArrived", false, Phase::Loading},
        {"aiming", "EndGame", true, Phase::Over},
        {"flying", "EndGame", true, Phase::Over},
        {"over", "EndGame", false, Phase::Over},
    };
    for (const Case& c : cases) {
        // A fresh turn for each case, so no case depends on the ones above it and the table can be
        // reordered.
        Turn turn = Start(c.start);
        EXPECT_EQ(moves.at(c.move)(turn), c.allowed) << c.move << " from " << c.start;
        EXPECT_STREQ(Name(turn.phase()), Name(c.after)) << c.move << " from " << c.start;
    }
}

TEST(Turn, TheShotKeepsGoingUnderAHoldAndAfterTheEnd) {
    Turn turn = Start("flying");
    // The pause and the end both come in mid-flight. The moves below must still be accepted, or
    // the bubble in the air and the one on its way would have no way to finish.
    ASSERT_TRUE(turn.Hold(Holder::Pause));
    ASSERT_TRUE(turn.EndGame());
    EXPECT_TRUE(turn.Land());
    EXPECT_TRUE(turn.NextArrived());
    EXPECT_TRUE(turn.EndShot());
    EXPECT_FALSE(turn.IsShooting());
    EXPECT_TRUE(turn.IsNewBubbleReady());
    EXPECT_TRUE(turn.IsPaused());
    // Over hides the pause in phase(), although the hold is still there and IsPaused still reports
    // it.
    EXPECT_EQ(turn.phase(), Phase::Over);
}

TEST(Turn, EachHolderReleasesOnlyItsOwnHold) {
    Turn turn = Start("aiming");
    EXPECT_TRUE(turn.Hold(Holder::Wheel));
    EXPECT_TRUE(turn.Hold(Holder::Pause));
    EXPECT_FALSE(turn.Hold(Holder::Pause)) << "a second hold of the same holder";
    // The refused second hold is not counted: one wheel and one pause make 2, not 3. One release
    // by the pause is therefore enough to end its share.
    EXPECT_EQ(turn.holdCount(), 2);

    EXPECT_TRUE(turn.Release(Holder::Pause));
    EXPECT_TRUE(turn.IsPaused()) << "the wheel still holds";
    // The phase stays Paused until the last holder lets go, here when the count falls from 1 to 0.
    EXPECT_EQ(turn.phase(), Phase::Paused);
    EXPECT_FALSE(turn.Release(Holder::Pause)) << "the pause holds no more";
    EXPECT_FALSE(turn.Release(Holder::Choice)) << "never held";

    EXPECT_TRUE(turn.Release(Holder::Wheel));
    EXPECT_FALSE(turn.IsPaused());
    EXPECT_EQ(turn.holdCount(), 0);
    EXPECT_TRUE(turn.TakesInput());
}

TEST(Turn, APendingLoadKeepsTheLauncherLoading) {
    Turn turn = Start("aiming");
    {
        // Each object marks a load for as long as it lives, so the closing brace ends both. The
        // turn is declared outside the block because it must outlive them.
        const Turn::PendingLoad first(turn);
        const Turn::PendingLoad second(turn);
        EXPECT_TRUE(turn.IsLoading());
        EXPECT_TRUE(turn.IsNextBubbleOnItsWay());
        EXPECT_EQ(turn.phase(), Phase::Loading);
    }
    EXPECT_FALSE(turn.IsLoading());
    EXPECT_FALSE(turn.IsNextBubbleOnItsWay());
    // The phase falls back to Aiming without a further call, as the bubble loaded by Start was
    // there all along.
    EXPECT_EQ(turn.phase(), Phase::Aiming);
}

TEST(Turn, ATimerRowWaitsForTheTurnAndIsTakenOnce) {
    Turn turn = Start("flying");
    EXPECT_FALSE(turn.StartRow());
    // StartRow was refused in flight, so the caller asks for the row to be kept. TakeDelayedRow
    // then refuses until the turn is back at Aiming, which here takes Land, EndShot and
    // NextArrived.
    EXPECT_TRUE(turn.DelayRow());
    EXPECT_FALSE(turn.DelayRow()) << "one row waits at a time";
    EXPECT_FALSE(turn.TakeDelayedRow()) << "the shot still flies";
    ASSERT_TRUE(turn.Land() && turn.EndShot());
    EXPECT_FALSE(turn.TakeDelayedRow()) << "the next bubble is still on its way";
    ASSERT_TRUE(turn.NextArrived());
    EXPECT_TRUE(turn.IsNewRowAddFromTime());
    EXPECT_TRUE(turn.TakeDelayedRow());
    EXPECT_FALSE(turn.IsNewRowAddFromTime());
    // Taking the row also starts it, so the caller needs no StartRow afterwards, and the row ends
    // with EndShot like a shot.
    EXPECT_EQ(turn.phase(), Phase::Resolving);
    EXPECT_FALSE(turn.TakeDelayedRow());
}

TEST(Turn, ABonusBubbleIsLoadedUntilFiredOrDropped) {
    Turn turn = Start("aiming");
    EXPECT_FALSE(turn.DropBonus());
    EXPECT_TRUE(turn.LoadBonus());
    EXPECT_FALSE(turn.LoadBonus());
    EXPECT_TRUE(turn.DropBonus());
    EXPECT_FALSE(turn.IsBonusUsing());
    // Loading again after the drop shows that DropBonus leaves the launcher able to take another
    // bonus and to fire it.
    ASSERT_TRUE(turn.LoadBonus());
    ASSERT_TRUE(turn.Fire());
    EXPECT_FALSE(turn.IsBonusUsing()) << "the bonus bubble is in the air";
}

TEST(Turn, ASwapIsUnderWayUntilTheBasketsBubbleArrives) {
    Turn turn = Start("swapping");
    EXPECT_TRUE(turn.IsSwapping());
    EXPECT_TRUE(turn.IsNextBubbleOnItsWay());
    ASSERT_TRUE(turn.EndGame());
    // IsSwapping cannot be read off phase() here, which is Over once the game has ended. The swap
    // lasts until NextArrived, which is still accepted.
    EXPECT_TRUE(turn.IsSwapping()) << "the game's end lies over the swap";
    EXPECT_TRUE(turn.NextArrived());
    EXPECT_FALSE(turn.IsSwapping());

    Turn afterShot = Start("coming");
    EXPECT_FALSE(afterShot.IsSwapping()) << "the basket's bubble after a shot is no swap";
    EXPECT_EQ(afterShot.phase(), Phase::Loading);
}

TEST(Turn, TheRowTimerHasOneHoldApartFromTheLaunchersHolds) {
    Turn turn = Start("aiming");
    EXPECT_FALSE(turn.ReleaseRowTimer()) << "nothing holds it yet";
    EXPECT_TRUE(turn.HoldRowTimer());
    EXPECT_FALSE(turn.HoldRowTimer()) << "one hold serves every holder";
    EXPECT_TRUE(turn.TakesInput()) << "the launcher is not held";
    EXPECT_FALSE(turn.IsPaused());

    // The wheel holds both; its release of the launcher leaves the timer held.
    ASSERT_TRUE(turn.Hold(Holder::Wheel));
    ASSERT_TRUE(turn.Release(Holder::Wheel));
    EXPECT_TRUE(turn.IsRowTimerHeld());

    // A held bonus bubble keeps the hold through its flight until its landing lets go.
    ASSERT_TRUE(turn.LoadBonus() && turn.Fire() && turn.Land() && turn.EndShot());
    // None of the turn's moves above gives up the timer's hold, so whoever took it must call
    // ReleaseRowTimer.
    EXPECT_TRUE(turn.IsRowTimerHeld());
    EXPECT_TRUE(turn.ReleaseRowTimer());
    EXPECT_FALSE(turn.IsRowTimerHeld());
}

}  // namespace
}  // namespace twofold
