/*
 * Checks how touches begin, move and end from frame to frame. They come from two sources, scripted
 * drags and queued pointer events, and are read back through the same touch list. Phases last one
 * frame, so the tests step frame by frame and check the list in between.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"

using namespace engine;

using TouchTest = InputFixture;

TEST_F(TouchTest, ScriptedDragMovesTheFirstTouchThatFrameAndEndsItTheNext) {
    script("0.05 drag 10 -5\n");
    frames(2);
    EXPECT_EQ(input->touchCount(), 0);
    frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    // A scripted drag has no position of its own: it starts at the middle of the screen, and its
    // first frame already reads Moved, not Began.
    const Vec2 centre = input->screenSize() * 0.5f;
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input->touch(0).deltaPosition, (Vec2{10, -5}));
    EXPECT_EQ(input->touch(0).position, (centre + Vec2{10, -5}));
    frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    // A frame without a drag ends the touch where it is, with no movement, and the frame after
    // that drops it.
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input->touch(0).deltaPosition, Vec2{});
    frames(1);
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(TouchTest, DragsInFollowingFramesKeepOneTouchMoving) {
    // The times fall in frames 3, 4 and 5, with no gap in which the touch could end. The offsets
    // add up to 4 + 4 - 2 = 6 across and 3 up.
    script("0.05 drag 4 0\n0.0666 drag 4 0\n0.0833 drag -2 3\n");
    frames(3);
    // Takes the first drag off again to get the point where the touch began.
    const Vec2 start = input->touch(0).position - Vec2{4, 0};
    frames(2);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input->touch(0).deltaPosition, (Vec2{-2, 3}));
    EXPECT_EQ(input->touch(0).position, (start + Vec2{6, 3}));
}

TEST_F(TouchTest, PointerTouchesGoThroughTheirPhases) {
    using K = PointerEvent::Kind;
    input->queuePointer({7, K::Down, {100, 100}});
    frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Began);
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Stationary);
    input->queuePointer({7, K::Move, {103, 96}});
    // From (100, 100) by way of (103, 96) to (110, 90) the frame's delta is (10, -10), not just
    // the last step of (7, -6).
    input->queuePointer({7, K::Move, {110, 90}});
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input->touch(0).deltaPosition, (Vec2{10, -10})) << "the movements of one frame add up";
    input->queuePointer({7, K::Up, {110, 90}});
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(TouchTest, ATapInsideOneFrameShowsBeganThenEnded) {
    using K = PointerEvent::Kind;
    input->queuePointer({1, K::Down, {5, 5}});
    // The lift of finger 1 is held back until the next frame, or a tap this short would not be
    // seen as Began at all.
    input->queuePointer({1, K::Up, {5, 5}});
    input->queuePointer({2, K::Down, {50, 5}});
    frames(1);
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input->touch(1).fingerId, 2);
    frames(1);
    EXPECT_EQ(input->touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input->touch(1).phase, TouchPhase::Stationary);
    frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    // The index is only a place in the list and shifts when an earlier touch goes; fingerId is
    // what stays with the finger.
    EXPECT_EQ(input->touch(0).fingerId, 2) << "the remaining touch is now the first";
}
