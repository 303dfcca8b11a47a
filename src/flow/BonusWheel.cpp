// The bonus wheel.
#include "flow/BonusWheel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "flow/GameControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

namespace {

// The spin ends this many degrees short of its target at most.
constexpr float kStopSlack = 15.0f;
// Seconds the stopped wheel stays in view before the panel closes and the prize is paid.
constexpr double kResultDelay = 1.0;
// Indexed by sector modulo 4, so the order here must match the picture on the disc.
constexpr std::array<RewardType, 4> kSectorPrizes = {RewardType::TIME_PAUSE, RewardType::FIREBALL,
                                                     RewardType::BACK_TO_LAST_SHOOT,
                                                     RewardType::CHANGE_BUBBLE};

}  // namespace

void BonusWheel::CheckWired() const {
    RequireWired("BonusWheel", {{"wheel", wheel},
                                {"gameControl", gameControl},
                                {"anim", anim},
                                {"buttonSpin", buttonSpin},
                                {"sound", sound}});
}

void BonusWheel::Show(bool isShow) {
    anim->SetBool("IsShow", isShow);
    // Set on closing too; this is what makes the button ready again after SpinWheel has locked it.
    buttonSpin->interactable = true;
}

bool BonusWheel::IsShown() const {
    return anim->GetBool("IsShow");
}

void BonusWheel::SpinWheel() {
    wheel->SetLocalRotation(0.0f);
    buttonSpin->interactable = false;
    sound->PlaySound(SoundIndex::WHEEL_SPIN);
    StartRoutine(Spin());
}

RewardType BonusWheel::CalculateBonusRewardType(float angle, RewardType previous) {
    // Converting NaN or infinity to int is undefined, so the previous prize is kept.
    if (!std::isfinite(angle)) return previous;
    float a = std::fmod(angle, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // For example, -100 becomes 260, 260 / 45 gives sector 5, and 5 % 4 = 1 is the fireball. A
    // tiny negative angle can round up to 360, sector 8, which the modulo brings back to 0.
    const int sector = static_cast<int>(a / 45.0f) % 4;
    return kSectorPrizes[static_cast<size_t>(sector)];
}

engine::Routine BonusWheel::Spin() {
    engine::Random& random = world().random();
    const int turns = random.Range(minSpin, maxSpin);
    const float extra = random.Range(0.0f, 1.0f);
    const float target = (static_cast<float>(turns) + extra) * 360.0f;
    float current = 0.0f;
    while (target - current > kStopSlack) {
        // Each frame covers a share of what is left, so the wheel slows down. The cap of 1 keeps a
        // long frame from overshooting the target.
        current += (target - current) * std::min(1.0f, world().clock().deltaTime() * rotationSpeed);
        wheel->SetLocalRotation(current);
        co_await engine::NextFrame();
    }
    // The prize comes from where the disc stands, not from target, which can still lie in the next
    // sector.
    bonusRewardType = CalculateBonusRewardType(wheel->localRotation(), bonusRewardType);
    co_await engine::WaitSeconds(kResultDelay);
    Show(false);
    gameControl->BonusWheelSpinResult(bonusRewardType);
}

}  // namespace twofold
