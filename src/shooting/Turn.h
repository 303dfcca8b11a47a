// The launcher's turn: its phase, who holds the launcher, the row the timer has waiting, the
// loads still to come and the hold on the row timer. Every change goes through one of the
// named transitions below; each checks the state it starts from and, where it does not
// apply, refuses: it changes nothing and returns false.
//
// Two tracks run side by side. The shot: idle, flying (the bubble is in the air), resolving
// (it has landed, or a row comes in, and the field settles). The next bubble: none yet, ready
// in the gun, coming from the basket after a shot, or swapping with the basket's. The next
// bubble may arrive while the shot still resolves, and the flight and the resolution go on
// under a panel, so holds and the game's end lie over both tracks rather than replacing them.
#pragma once

#include <array>
#include <cstddef>

namespace twofold {

class Turn {
public:
    // The one phase the launcher is in, as a player would name it.
    enum class Phase { Loading, Aiming, Flying, Resolving, Swapping, Paused, Over };
    // Whatever may hold the launcher; each one releases only its own hold.
    enum class Holder { Help, Rate, Choice, Wheel, Pause };

    // While one lives, a load of the next bubble is waiting to happen.
    class PendingLoad {
    public:
        explicit PendingLoad(Turn& turn);
        ~PendingLoad();
        PendingLoad(const PendingLoad&) = delete;
        PendingLoad& operator=(const PendingLoad&) = delete;

    private:
        Turn& turn_;
    };

    // Over first, then the shot's track, then the next bubble's, then the holds.
    Phase phase() const;
    // Only while aiming does the launcher take a finger or a key.
    bool TakesInput() const { return phase() == Phase::Aiming; }

    // The first bubble is in the gun: from no bubble to ready.
    bool LoadFirst();
    // A shot leaves the gun: from idle and ready, not held and not over, to flying. A loaded
    // bonus bubble is in the air now, no longer loaded.
    bool Fire();
    // The basket sends the next bubble after a shot: from ready, with a shot under way, to
    // coming. A fireball's shot leaves the next bubble where it is.
    bool CallNext();
    // The flying bubble has landed: from flying to resolving.
    bool Land();
    // The field has settled: from flying or resolving to idle.
    bool EndShot();
    // The row timer's row comes in now: from idle and ready to resolving.
    bool StartRow();
    // The row timer's row waits for the turn under way; refused if one waits already.
    bool DelayRow();
    // The waiting row comes in: from idle and ready with a row waiting to resolving.
    bool TakeDelayedRow();
    // The loaded bubble and the basket's change places: from idle and ready, not held and not
    // over, to swapping.
    bool StartSwap();
    // The next bubble is at the gun: from coming or swapping to ready.
    bool NextArrived();
    // A bonus electric bubble is loaded and holds the row timer until it lands.
    bool LoadBonus();
    // The loaded bonus bubble is replaced without being fired.
    bool DropBonus();
    bool EndGame();
    // Each holder holds at most once: a second hold, or a release by a holder that holds
    // nothing, is refused.
    bool Hold(Holder holder);
    bool Release(Holder holder);
    // The row timer and the time-pause counter stand still while it is held (the score
    // keeper's `IsPaused`): by the bonus wheel until its result, by a rewarded fireball or a
    // bonus electric bubble until it lands or is replaced, and again when back to last shot
    // brings such a bubble back. It does not hold the launcher. One hold serves them all, so
    // the first to let go starts the timer again; a second hold, or a release while nothing
    // holds it, is refused.
    bool HoldRowTimer();
    bool ReleaseRowTimer();

    // The shot's track is busy: a bubble flies or the field resolves.
    bool IsShooting() const { return shot_ != Shot::Idle; }
    // Some panel holds the launcher.
    bool IsPaused() const { return holdCount() > 0; }
    bool IsGameOver() const { return over_; }
    // The next bubble is in the gun (not on its way, not swapping).
    bool IsNewBubbleReady() const { return next_ == Next::Ready; }
    // The loaded bubble and the basket's are changing places (the basket's `isSwaping`).
    bool IsSwapping() const { return next_ == Next::Swapping; }
    // The loaded bubble is a bonus electric bubble.
    bool IsBonusUsing() const { return bonus_; }
    // A row of the timer waits for the turn to end.
    bool IsNewRowAddFromTime() const { return rowDelayed_; }
    bool IsRowTimerHeld() const { return rowTimerHeld_; }
    // A load of the next bubble is still waiting; the launcher takes no input meanwhile.
    bool IsLoading() const { return pendingLoads_ > 0; }
    // The next bubble is on its way to the gun (a swap, the basket's bubble after a shot) or
    // has arrived and waits to be loaded. Meanwhile the loaded bubble may be one that is no
    // longer the launcher's (it may be in the basket), so nothing may replace it.
    bool IsNextBubbleOnItsWay() const { return next_ != Next::Ready || pendingLoads_ > 0; }
    // How many holders hold the launcher.
    int holdCount() const;

private:
    enum class Shot { Idle, Flying, Resolving };
    enum class Next { None, Ready, Coming, Swapping };
    static constexpr size_t kHolderCount = 5;
    static size_t Index(Holder holder) { return static_cast<size_t>(holder); }
    bool IdleAndReady() const { return shot_ == Shot::Idle && next_ == Next::Ready; }
    // Sets a flag of the turn; refused (false) when it is set so already.
    static bool Switch(bool& flag, bool to);

    Shot shot_ = Shot::Idle;
    Next next_ = Next::None;
    std::array<bool, kHolderCount> holds_{};
    bool over_ = false;
    bool bonus_ = false;
    bool rowDelayed_ = false;
    bool rowTimerHeld_ = false;
    int pendingLoads_ = 0;
};

}  // namespace twofold
