// The window's input: finger ids, the mouse as a finger, pixel positions, cancelling.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/sdl/InputFeeder.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using engine::sdl::InputFeeder;

struct FeederFixture : ::testing::Test {
    Input input;
    InputFeeder feeder;
    // A 540 x 960 window drawn at twice as many pixels.
    FeederFixture() { feeder.SetSizes(540, 960, 1080, 1920); }
    void NextFrame() {
        input.BeginFrame();
        feeder.BeginFrame();
    }
};

TEST_F(FeederFixture, FingersAndMouseArePixelsFromTheBottomLeft) {
    feeder.FingerDown(7001, 0.25f, 0.75f, input);
    feeder.MouseDown(100, 900, input);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{270, 480}));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{200, 120}));
    EXPECT_TRUE(input.anyKeyDown());
}

TEST_F(FeederFixture, IdsAreReusedOnlyAfterTheEndHasBeenSeen) {
    feeder.FingerDown(11, 0.1f, 0.1f, input);
    feeder.FingerDown(12, 0.2f, 0.2f, input);
    NextFrame();
    feeder.FingerUp(11, 0.1f, 0.1f, input);
    feeder.FingerDown(13, 0.3f, 0.3f, input);  // same frame: must not take over id 0
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(2).fingerId, 2);
    NextFrame();
    feeder.FingerDown(14, 0.4f, 0.4f, input);
    EXPECT_EQ(input.touches().back().fingerId, 0);
    // Moves and lifts of fingers never seen going down are ignored.
    feeder.FingerMove(99, 0.5f, 0.5f, input);
    feeder.FingerUp(99, 0.5f, 0.5f, input);
    EXPECT_EQ(input.touchCount(), 3);
}

TEST_F(FeederFixture, MouseActsAsOneFingerWhileTheButtonIsHeld) {
    feeder.MouseMove(10, 10, input);  // hovering is no touch
    EXPECT_EQ(input.touchCount(), 0);
    feeder.MouseDown(10, 10, input);
    NextFrame();
    feeder.MouseMove(20, 10, input);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{40, 1900}));
    feeder.MouseUp(20, 10, input);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(FeederFixture, LosingFocusCancelsEveryTouch) {
    feeder.FingerDown(1, 0.5f, 0.5f, input);
    feeder.MouseDown(5, 5, input);
    NextFrame();
    feeder.CancelAll(input);
    ASSERT_EQ(input.touchCount(), 2);
    for (const auto& t : input.touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    feeder.FingerUp(1, 0.5f, 0.5f, input);  // a late release changes nothing
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
