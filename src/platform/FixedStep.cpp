// The fixed step's arithmetic.
#include "platform/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times measured at the display's rate are a hair off whole steps; this much short of
// a step still counts as one, so a 60 Hz display gives one step a frame, not now and then none.
constexpr double kSlack = 1e-6;
}  // namespace

int FixedStep::Advance(double frameSeconds) {
    if (frameSeconds > 0.0) carried_ += frameSeconds;
    const double due = std::floor((carried_ + kSlack) / kStep);
    // Every due step leaves the carry, the dropped ones too; what is short of a step stays.
    carried_ = std::max(0.0, carried_ - due * kStep);
    return static_cast<int>(std::min(due, static_cast<double>(kMaxCatchUp)));
}

}  // namespace engine
