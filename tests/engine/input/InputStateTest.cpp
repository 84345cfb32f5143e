/*
 * Feeds key, mouse and touch events into an InputState and checks what its getters answer after
 * each BeginFrame. An event waits until BeginFrame takes it into the state of one frame, so the
 * tests alternate between sending, beginning a frame and asking. Down and up edges last a single
 * frame, while held keys and resting fingers carry over. The accelerometer is the exception: it
 * reads back at once, without a frame.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace wooltest {
namespace {

using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;

TEST(InputState, HelloAKeyGoesDownIsHeldAndComesUp) {
    InputState s;
    s.KeyDown(KeyCode::Escape);
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(s.GetKey(KeyCode::Escape));
    // No event came in between, so this frame ends the down edge while the key stays held.
    s.BeginFrame();
    EXPECT_FALSE(s.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(s.GetKey(KeyCode::Escape));
    s.KeyUp(KeyCode::Escape);
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(s.GetKey(KeyCode::Escape));
    s.BeginFrame();
    EXPECT_FALSE(s.GetKeyUp(KeyCode::Escape));
}

TEST(InputState, APressAndReleaseBetweenFramesIsDownAndUpButNotHeld) {
    InputState s;
    s.MouseButtonDown(0);
    s.MouseButtonUp(0);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    // Both edges are kept although the press was over before the frame began, but the held state
    // follows the last event.
    EXPECT_FALSE(s.GetMouseButton(0));
}

TEST(InputState, HappeningsWaitForTheNextFrame) {
    InputState s;
    s.BeginFrame();
    s.KeyDown(KeyCode::Slash);
    s.MouseMove({10, 20});
    EXPECT_FALSE(s.GetKey(KeyCode::Slash));
    EXPECT_EQ(s.mousePosition(), (engine::Vector2{0, 0}));
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Slash));
    EXPECT_EQ(s.mousePosition(), (engine::Vector2{10, 20}));
}

TEST(InputState, MouseButtonsOutOfRangeReadAsNothing) {
    InputState s;
    s.MouseButtonDown(7);
    s.BeginFrame();
    EXPECT_FALSE(s.GetMouseButton(7));
    EXPECT_FALSE(s.GetMouseButtonDown(-1));
}

TEST(InputState, ATouchGoesThroughItsPhases) {
    InputState s;
    s.TouchDown(0, {100, 200});
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.GetTouch(0).position, (engine::Vector2{100, 200}));
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
    s.TouchMove(0, {110, 190});
    s.TouchMove(0, {130, 180});
    // Both moves fold into one delta, measured from the position at the last frame: (130 - 100,
    // 180 - 200) = (30, -20).
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (engine::Vector2{30, -20}));
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).deltaPosition, (engine::Vector2{0, 0}));
    s.TouchUp(0, {130, 180});
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays in the list for the one frame that reports it and is gone at the next.
    s.BeginFrame();
    EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputState, ATouchThatBeginsAndEndsBetweenFramesShowsBothPhases) {
    InputState s;
    s.TouchDown(3, {5, 5});
    s.TouchUp(3, {5, 5});
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    // A touch has one phase per frame, so the end is held over to this one; reporting it at once
    // would hide Began.
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    s.BeginFrame();
    EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputState, FingersKeepTheirOrderAndACancelledOneIsReportedOnce) {
    InputState s;
    s.TouchDown(0, {1, 1});
    s.TouchDown(1, {2, 2});
    s.BeginFrame();
    s.TouchCancel(0);
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 2);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(s.GetTouch(1).fingerId, 1);
    EXPECT_EQ(s.GetTouch(1).phase, TouchPhase::Stationary);
    // The cancelled finger kept its slot for one frame. Now finger 1 moves from index 1 to index
    // 0, so an index must not be taken for a finger id.
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, 1);
    EXPECT_EQ(s.GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST(InputState, TheAccelerometerReadsZeroUntilSet) {
    InputState s;
    EXPECT_EQ(s.acceleration(), (engine::Vector3{0, 0, 0}));
    s.SetAcceleration({0, 0, -1});
    EXPECT_EQ(s.acceleration(), (engine::Vector3{0, 0, -1}));
}

}  // namespace
}  // namespace wooltest
