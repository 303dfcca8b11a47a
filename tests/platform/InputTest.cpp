// Touch phases across frames, including a tap lifted within the frame it began.
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;

// One finger is driven straight into Input, without the feeder, to pin how its phase ages.
// BeginFrame turns Began into Stationary, a move within the frame makes it Moved, and an ended
// touch is dropped at the following BeginFrame.
TEST(Input, PhasesFollowTheFingerFromFrameToFrame) {
    Input input;
    input.BeginFrame();
    input.TouchDown(0, {10, 10});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(0, {20, 10});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    input.BeginFrame();
    input.TouchUp(0, {20, 10});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ATapLiftedInTheFrameItBeganEndsInTheNextFrame) {
    Input input;
    input.BeginFrame();
    input.TouchDown(3, {5, 5});
    input.TouchUp(3, {5, 5});
    ASSERT_EQ(input.touchCount(), 1);
    // The lift is held back so that code reading touches once a frame sees the press first; Ended
    // then lasts one frame of its own.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
