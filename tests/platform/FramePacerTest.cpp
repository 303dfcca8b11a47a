// Frame pacing: early presents are held to the display's rate, presents that waited are not.
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, PresentsThatReturnAtOnceAreHeldToSixtyAFrameApart) {
    FramePacer pacer(0.0);  // the display does not say its rate
    EXPECT_DOUBLE_EQ(pacer.period(), kPeriod);
    double now = 10.0;
    EXPECT_DOUBLE_EQ(pacer.After(now), now);
    // Each frame takes 2 ms and each sleep overshoots by 0.3 ms; the due times do not drift.
    for (int frame = 1; frame <= 600; ++frame) {
        const double until = pacer.After(now + 0.002);
        EXPECT_NEAR(until, 10.0 + frame * kPeriod, 1e-9) << frame;
        now = until + 0.0003;
    }
}

TEST(FramePacer, PresentsThatWaitedForTheDisplayAddNoWait) {
    FramePacer pacer(60.0);
    // A display a little faster than it says, and jitter of a tenth of a frame.
    double now = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        now += kPeriod * (frame % 2 == 0 ? 0.9 : 1.0);
        EXPECT_DOUBLE_EQ(pacer.After(now), now) << frame;
    }
}

TEST(FramePacer, ALateFrameIsNotCaughtUpOn) {
    FramePacer pacer(60.0);
    pacer.After(0.0);
    const double late = 0.1;
    EXPECT_DOUBLE_EQ(pacer.After(late), late);
    // The next frame is due a period after the late one, not at once.
    EXPECT_NEAR(pacer.After(late + 0.001), late + kPeriod, 1e-12);
}

TEST(FramePacer, AFasterDisplayGivesAShorterPeriod) {
    FramePacer pacer(144.0);
    pacer.After(0.0);
    EXPECT_NEAR(pacer.After(0.001), 1.0 / 144.0, 1e-12);
    pacer.SetRefreshRate(-5.0);
    EXPECT_DOUBLE_EQ(pacer.period(), kPeriod);
}

TEST(FramePacer, TheAppsTargetRateCapsAFasterDisplay) {
    struct Case {
        double display;
        int target;
        double paced;
    };
    for (const Case c : {Case{120.0, 60, 60.0}, Case{50.0, 60, 50.0}, Case{0.0, 60, 60.0},
                         Case{144.0, -1, 144.0}, Case{0.0, 0, 0.0}}) {
        EXPECT_DOUBLE_EQ(FramePacer::PacedRate(c.display, c.target), c.paced)
            << c.display << " " << c.target;
    }
    // A 120 Hz display whose presents wait for it still gets 60 frames a second.
    FramePacer pacer(FramePacer::PacedRate(120.0, 60));
    pacer.After(0.0);
    EXPECT_NEAR(pacer.After(1.0 / 120.0), kPeriod, 1e-12);
}

}  // namespace
}  // namespace engine
