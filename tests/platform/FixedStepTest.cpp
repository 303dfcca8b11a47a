// The window's fixed step: whole steps from uneven frames, the carry, and the catch-up cap.
#include "platform/FixedStep.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using engine::FixedStep;
constexpr double kStep = FixedStep::kStep;

struct StepCase {
    const char* name;
    std::vector<double> frames;  // real seconds of each display frame
    std::vector<int> steps;      // the steps each frame must run
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedStepCases : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepCases, RunsTheStepsDueEachFrame) {
    FixedStep fixed;
    std::vector<int> got;
    for (double frame : GetParam().frames)
        got.push_back(fixed.Advance(frame));
    EXPECT_EQ(got, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepCases,
    ::testing::Values(
        StepCase{"Display60Hz", {kStep, kStep, kStep}, {1, 1, 1}},
        // Measured frame times are a hair short of a step and must not skip one.
        StepCase{"SlightlyShortFrames", {kStep - 1e-9, kStep - 1e-9, kStep - 1e-9}, {1, 1, 1}},
        StepCase{"Display120HzStepsEveryOtherFrame",
                 {kStep / 2, kStep / 2, kStep / 2, kStep / 2},
                 {0, 1, 0, 1}},
        StepCase{"Display30Hz", {2 * kStep, 2 * kStep}, {2, 2}},
        // 1.5 steps, then 1.5 more: the half carried makes the second frame's two.
        StepCase{"RemainderCarried", {1.5 * kStep, 1.5 * kStep}, {1, 2}},
        StepCase{"SlowFrameCatchesUpAtMostTheCap", {0.5, kStep}, {FixedStep::kMaxCatchUp, 1}},
        StepCase{"NegativeOrZeroTimeRunsNoStep", {-1.0, 0.0, kStep}, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(FixedStep, DroppedTimeIsNotCarriedButTheFractionIs) {
    FixedStep fixed;
    // Ten and a quarter steps: the cap runs, six are dropped, the quarter waits.
    EXPECT_EQ(fixed.Advance(10.25 * kStep), FixedStep::kMaxCatchUp);
    EXPECT_NEAR(fixed.carried(), 0.25 * kStep, 1e-9);
    EXPECT_EQ(fixed.Advance(0.75 * kStep), 1);
    EXPECT_NEAR(fixed.carried(), 0.0, 1e-6);
}

}  // namespace
