// The launcher's turn and its transitions.
#include "shooting/Turn.h"

#include <algorithm>

namespace twofold {

// A count rather than a flag, because a waiting load can start its successor before its own frame
// ends; a flag would be cleared by the first to finish.
Turn::PendingLoad::PendingLoad(Turn& turn) : turn_(turn) {
    ++turn_.pendingLoads_;
}

Turn::PendingLoad::~PendingLoad() {
    --turn_.pendingLoads_;
}

// The order of the tests decides what is reported when several states hold at once: a panel opened
// during a flight still gives Flying, and Paused appears only where Aiming would. Ask IsPaused()
// to learn of a hold.
Turn::Phase Turn::phase() const {
    if (over_) return Phase::Over;
    if (shot_ == Shot::Flying) return Phase::Flying;
    if (shot_ == Shot::Resolving) return Phase::Resolving;
    if (next_ == Next::Swapping) return Phase::Swapping;
    if (next_ != Next::Ready || pendingLoads_ > 0) return Phase::Loading;
    if (IsPaused()) return Phase::Paused;
    return Phase::Aiming;
}

int Turn::holdCount() const {
    return static_cast<int>(std::count(holds_.begin(), holds_.end(), true));
}

bool Turn::LoadFirst() {
    if (next_ != Next::None) return false;
    next_ = Next::Ready;
    return true;
}

// The bonus flag goes out here, but the row timer's hold stays until the landing releases it.
bool Turn::Fire() {
    if (!IdleAndReady() || over_ || IsPaused()) return false;
    shot_ = Shot::Flying;
    bonus_ = false;
    return true;
}

bool Turn::CallNext() {
    if (shot_ == Shot::Idle || next_ != Next::Ready) return false;
    next_ = Next::Coming;
    return true;
}

bool Turn::Land() {
    if (shot_ != Shot::Flying) return false;
    shot_ = Shot::Resolving;
    return true;
}

bool Turn::EndShot() {
    if (shot_ == Shot::Idle) return false;
    shot_ = Shot::Idle;
    return true;
}

// Unlike Fire() and StartSwap(), this tests neither holds nor the game's end. On a refusal
// AddTimeUpRow() delays the row instead.
bool Turn::StartRow() {
    if (!IdleAndReady()) return false;
    shot_ = Shot::Resolving;
    return true;
}

bool Turn::DelayRow() {
    return Switch(rowDelayed_, true);
}

bool Turn::TakeDelayedRow() {
    if (!rowDelayed_ || !IdleAndReady()) return false;
    rowDelayed_ = false;
    // Busy again at once, so the load that follows waits for this row to settle too.
    shot_ = Shot::Resolving;
    return true;
}

bool Turn::StartSwap() {
    if (!IdleAndReady() || over_ || IsPaused()) return false;
    next_ = Next::Swapping;
    return true;
}

// Refused when the next bubble is ready already, as when a loaded bubble is replaced outside a
// swap.
bool Turn::NextArrived() {
    if (next_ != Next::Coming && next_ != Next::Swapping) return false;
    next_ = Next::Ready;
    return true;
}

bool Turn::LoadBonus() {
    return Switch(bonus_, true);
}

bool Turn::DropBonus() {
    return Switch(bonus_, false);
}

bool Turn::EndGame() {
    return Switch(over_, true);
}

bool Turn::Hold(Holder holder) {
    return Switch(holds_[Index(holder)], true);
}

// Clears one entry only: with Help and Pause both holding, releasing Help leaves a count of 1 and
// the launcher still held.
bool Turn::Release(Holder holder) {
    return Switch(holds_[Index(holder)], false);
}

bool Turn::HoldRowTimer() {
    return Switch(rowTimerHeld_, true);
}

bool Turn::ReleaseRowTimer() {
    return Switch(rowTimerHeld_, false);
}

bool Turn::Switch(bool& flag, bool to) {
    if (flag == to) return false;
    flag = to;
    return true;
}

}  // namespace twofold
