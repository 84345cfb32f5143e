/*
 * Checks how touches and the mouse's primary button become one pointer with down, held and up
 * flags and a position. Each test feeds events into the engine's input state and then steps a
 * frame, since the flags are brought up to date by the frame and not by the event.
 */
#include "game/shell/base/InputManager.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/input/InputModule.h"

namespace wooltest {
namespace {

using game::InputManager;

class InputManagerTest : public EngineFixture {
protected:
    // Looked up at each call, so it is the state of the input module current at that moment.
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    void SetUp() override {
        EngineFixture::SetUp();
        pointer = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    }
    InputManager* pointer = nullptr;
};

TEST_F(InputManagerTest, HelloATouchGoesDownIsHeldAndComesUp) {
    input().TouchDown(0, {100, 200});
    Step();
    EXPECT_TRUE(pointer->keyDown);
    EXPECT_TRUE(pointer->keyHeld);
    EXPECT_FALSE(pointer->keyUp);
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{100, 200}));
    input().TouchMove(0, {120, 210});
    Step();
    EXPECT_FALSE(pointer->keyDown);
    EXPECT_TRUE(pointer->keyHeld);
    // Despite its name, the position follows the finger while it is held and does not stay where
    // the touch began.
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{120, 210}));
    input().TouchUp(0, {130, 215});
    Step();
    EXPECT_TRUE(pointer->keyUp);
    EXPECT_FALSE(pointer->keyHeld);
}

TEST_F(InputManagerTest, TheMouseButtonIsAPointerToo) {
    input().MouseMove({40, 50});
    input().MouseButtonDown(0);
    Step();
    EXPECT_TRUE(pointer->keyDown);
    EXPECT_TRUE(pointer->keyHeld);
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{40, 50}));
    input().MouseButtonDown(1);  // only the primary button counts
    input().MouseButtonUp(0);
    Step();
    EXPECT_TRUE(pointer->keyUp);
    EXPECT_FALSE(pointer->keyHeld);
}

TEST_F(InputManagerTest, ATouchBeginningAsTheMouseComesUpIsDownAndUpButNotHeld) {
    input().MouseButtonDown(0);
    Step();
    input().MouseButtonUp(0);
    input().TouchDown(0, {300, 400});
    // The release and the new touch fall in the same frame, so both flags are set; the release
    // wins over held, and the position comes from the touch.
    Step();
    EXPECT_TRUE(pointer->keyDown);
    EXPECT_TRUE(pointer->keyUp);
    EXPECT_FALSE(pointer->keyHeld);
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{300, 400}));
}

TEST_F(InputManagerTest, WithNothingPressedEveryFlagIsOffAndThePlaceIsKept) {
    input().TouchDown(0, {10, 20});
    Step();
    input().TouchUp(0, {10, 20});
    // The first of the three frames sees the release; by the last the up flag has gone off again,
    // while the position remains.
    Step(3);
    EXPECT_FALSE(pointer->keyDown);
    EXPECT_FALSE(pointer->keyHeld);
    EXPECT_FALSE(pointer->keyUp);
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{10, 20}));
}

TEST_F(InputManagerTest, OnlyTheFirstTouchCounts) {
    input().TouchDown(0, {10, 20});
    input().TouchDown(1, {500, 600});
    Step();
    // Lifting the second finger must neither end the hold of the first nor move the position.
    input().TouchUp(1, {500, 600});
    Step();
    EXPECT_TRUE(pointer->keyHeld);
    EXPECT_FALSE(pointer->keyUp);
    EXPECT_EQ(pointer->downPosition, (engine::Vector2{10, 20}));
}

}  // namespace
}  // namespace wooltest
