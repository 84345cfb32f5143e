/*
 * Feeds fingers and mouse buttons into the engine's input and checks which gesture events the
 * touch tracker sends, and in which order. SetUp registers a listener on the eight gesture types;
 * the helpers queue input, Step lets the engine act on it, and the listener writes down a short
 * name and a place. Tests compare the list of names through Take, which also empties it for the
 * next part. Pauses of forty frames keep one part's tap from pairing with the next part's tap.
 */
#include "lib/input/Touches.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/gui/GUI.h"
#include "engine/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "lib/platform/device/ScreenSize.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;
using lib::Events;
using lib::Touches;
using Names = std::vector<std::string>;

constexpr int kQuick = 6;   // frames of a tap, well inside 0.3 s
constexpr int kLong = 25;   // frames of a hold, past 0.3 s

// Fingers and the mouse fed through the engine's input, frame by frame; every gesture the
// tracker sends is written down with its payload.
class TouchesTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Touches::Init();
        // names and places grow together, one entry per event, but Take empties names alone. An
        // index into places therefore counts events since SetUp, not since the last Take. any_cast
        // throws if an event carries something other than a Vector2.
        for (std::string_view type : {Touches::EVENT_PRESS, Touches::EVENT_RELEASE, Touches::EVENT_TAP,
                                      Touches::EVENT_DOUBLE_TAP, Touches::EVENT_START_DRAG, Touches::EVENT_END_DRAG,
                                      Touches::EVENT_START_MULTITOUCH, Touches::EVENT_END_MULTITOUCH}) {
            Events::Listen(type, lib::PayloadAction::Of([this, type](const std::any& at) {
                               names.emplace_back(Short(type));
                               places.push_back(std::any_cast<Vector2>(at));
                           }),
                           false);
        }
        Step();
    }
    static std::string Short(std::string_view type) {
        const std::string text(type);
        // Cuts after the first underscore, so a_b_c gives b_c. Without an underscore find returns
        // npos, npos + 1 wraps to 0 and the whole text comes back.
        return text.substr(text.find('_') + 1);  // "touch_press", "tap", "start_drag"...
    }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    // Remembers the place while sending it, so Up can lift the finger where it was put. A test
    // that moves a finger has to update fingerPlace itself, or the lift lands at the old place.
    // The finger number must stay below 16, the size of the array.
    void Down(int finger, Vector2 at) { input().TouchDown(finger, fingerPlace(finger) = at); }
    void Up(int finger) { input().TouchUp(finger, fingerPlace(finger)); }
    Vector2& fingerPlace(int finger) { return placesByFinger[static_cast<std::size_t>(finger)]; }
    void Tap(Vector2 at, int frames = kQuick) {
        Down(0, at);
        Step(frames);
        Up(0);
        Step();
    }
    Names Take() {
        Names taken = std::move(names);
        // A moved-from vector holds unspecified content, so it is cleared explicitly.
        names.clear();
        return taken;
    }
    float cancelPixels() const { return lib::ScreenSize::centimetersToPixels(0.5f); }
    Names names;
    std::vector<Vector2> places;
    std::array<Vector2, 16> placesByFinger{};
};

TEST_F(TouchesTest, HelloAQuickTouchIsAPressAReleaseAndATapWhereItWas) {
    Tap({300, 400});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
    for (const Vector2& at : places) EXPECT_EQ(at, Vector2(300, 400));
    EXPECT_EQ(Touches::touchCount, 1) << "the lifted finger shows for one more frame";
    Step();
    EXPECT_EQ(Touches::touchCount, 0);
}

TEST_F(TouchesTest, HoldingOrMovingTooFarIsADragAndGivesNoTap) {
    struct Case {
        const char* what;
        int frames;
        float move;  // in units of the cancel distance
        Names expected;
    };
    const Case cases[] = {
        {"held still past the timeout", kLong, 0.0f,
         {"touch_press", "start_drag", "touch_release", "end_drag"}},
        {"moved past the cancel distance", 2, 1.2f,
         {"touch_press", "start_drag", "touch_release", "end_drag"}},
        {"moved within the cancel distance", 2, 0.8f, {"touch_press", "touch_release", "tap"}},
    };
    for (const Case& c : cases) {
        const Vector2 start{500, 500};
        Down(0, start);
        Step();
        // The press had a frame of its own, so this is movement of a finger already down. A factor
        // of 0 sends a move that goes nowhere, leaving the timeout as the cause of the drag.
        input().TouchMove(0, start + Vector2{c.move * cancelPixels(), 0});
        fingerPlace(0) = start + Vector2{c.move * cancelPixels(), 0};
        Step(c.frames);
        Up(0);
        Step();
        EXPECT_EQ(Take(), c.expected) << c.what;
        Step(40);  // no double tap with the next case
    }
}

TEST_F(TouchesTest, ASecondQuickTapNearTheFirstIsADoubleTapAndAThirdStartsAfresh) {
    Tap({200, 200});
    Tap({202, 201});
    Tap({201, 200});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap", "touch_press", "touch_release", "double_tap",
                             "touch_press", "touch_release", "tap"}));
    // Index 5 is the sixth event since SetUp: three events for the first tap, then press, release
    // and double_tap.
    EXPECT_EQ(places[5], Vector2(200, 200)) << "the double tap carries the first tap's place";
    // The third tap above counts as a fresh first tap, so without this pause the next one could
    // make a double tap with it.
    Step(40);
    Tap({200, 200});
    Tap({200 + 2 * cancelPixels(), 200});  // too far for a double tap
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap", "touch_press", "touch_release", "tap"}));
}

TEST_F(TouchesTest, ASecondFingerEndsThePressIntoAMultiTouchAndItsLastLiftGivesNoTap) {
    Down(0, {100, 100});
    Step();
    Down(1, {300, 300});
    Step();
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "start_multitouch"}));
    Up(1);
    Step(2);  // the lifted finger shows as ended for one frame
    // Lifting one of two fingers gives the remaining one a new press, but its own lift below
    // yields a release without a tap.
    EXPECT_EQ(Take(), (Names{"end_multitouch", "touch_press"}));
    Step(2);
    Up(0);
    Step();
    EXPECT_EQ(Take(), (Names{"touch_release"}));
    Step(2);
    Tap({100, 100});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"})) << "taps come back once all fingers are up";
}

TEST_F(TouchesTest, TenFingersAreAllRecordedByOrderAndByFingerAndAnEleventhIsNot) {
    for (int finger = 0; finger <= 10; ++finger) Down(finger, {50.0f * finger, 100});
    Step();
    EXPECT_EQ(Touches::touchCount, 10);
    ASSERT_EQ(Touches::touches.size(), 10u);
    for (int finger = 0; finger < 10; ++finger) {
        ASSERT_TRUE(Touches::fingers[finger].has_value()) << finger;
        EXPECT_EQ(Touches::fingers[finger]->position, Vector2(50.0f * finger, 100));
        EXPECT_EQ(Touches::touches[finger]->fingerID, finger);
    }
    // The fingers all land before one Step, so the tracker goes straight to the multi-touch
    // without a press. Lifting them together likewise gives no press for a remaining finger,
    // unlike the test above, where they lift in turn.
    EXPECT_EQ(Take(), (Names{"start_multitouch"}));
    // The eleventh finger is lifted too, although it was not recorded, so the engine's input holds
    // no finger when the tap follows.
    for (int finger = 0; finger <= 10; ++finger) Up(finger);
    Step(2);
    EXPECT_EQ(Take(), (Names{"end_multitouch"}));
    Tap({10, 10});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
}

TEST_F(TouchesTest, ATouchThatBeginsAndEndsBetweenTwoFramesIsStillATap) {
    Down(0, {640, 320});
    input().TouchUp(0, {640, 320});
    Step(2);
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
}

TEST_F(TouchesTest, ACancelledTouchGivesNoTapAndLeavesNothingHeld) {
    struct Case {
        const char* what;
        int framesBeforeCancel;
        Names expected;
    };
    const Case cases[] = {
        {"while tapping", 2, {"touch_press", "touch_release"}},
        {"while dragging", kLong, {"touch_press", "start_drag", "touch_release", "end_drag"}},
    };
    for (const Case& c : cases) {
        Down(0, {400, 400});
        Step(c.framesBeforeCancel);
        // A cancel closes what was open: a press gets its release and a drag also its end_drag,
        // but no tap follows.
        input().TouchCancel(0);
        Step(2);
        EXPECT_EQ(Take(), c.expected) << c.what;
        Step(40);
        Tap({400, 400});
        EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"})) << "after a cancel " << c.what;
        Step(40);
    }
}

TEST_F(TouchesTest, ThePrimaryMouseButtonStandsInForAFinger) {
    input().MouseMove({700, 900});
    input().MouseButtonDown(0);
    Step(kQuick);
    input().MouseButtonUp(0);
    Step();
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
    Step(40);

    input().MouseMove({700, 900});
    input().MouseButtonDown(0);
    Step();
    EXPECT_EQ(Touches::touchCount, 1);
    EXPECT_EQ(Touches::fingers[0]->phase, engine::TouchPhase::Began);
    input().MouseMove({700 + 2 * cancelPixels(), 900});
    Step();
    EXPECT_EQ(Touches::fingers[0]->phase, engine::TouchPhase::Moved);
    input().MouseButtonUp(0);
    Step(2);
    EXPECT_EQ(Take(), (Names{"touch_press", "start_drag", "touch_release", "end_drag"}));
    EXPECT_EQ(Touches::touchCount, 0);
    Step(40);

    // No move precedes this click, so the mouse is still where the drag left it. Down and up are
    // both queued before a frame runs and still have to give the three events.
    input().MouseButtonDown(0);  // a click between two frames
    input().MouseButtonUp(0);
    Step(2);
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
}

TEST_F(TouchesTest, TracedGesturesWriteTheirLines) {
    Touches::traceEvents = true;
    Tap({10, 10});
    // The second tap at the same place is what produces the Doubleclick line. The search below
    // checks that the lines are there, not their order.
    Tap({10, 10});
    const std::string& log = lib::DevPanel::component()->messages;
    for (const char* line : {"Touches: Press\n", "Touches: Release\n", "Touches: Click\n", "Touches: Doubleclick\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

// A developer-panel button held with the mouse owns the input: no finger presses meanwhile.
class GuiButton : public engine::Component {
public:
    void OnGUI() override { engine::GUI::Button({0, 0, 200, 200}, "Hold"); }
};

TEST_F(TouchesTest, WhileTheImmediateModeGUIHoldsAControlNoPressOrMultiTouchStarts) {
    engine::GameObject::Create("Panel")->AddComponent<GuiButton>();
    Step();
    // The mouse place is measured from the bottom of the screen and the button's rectangle from
    // the top, so height - 100 puts the mouse in the middle of the 200 x 200 button.
    input().MouseMove({100, static_cast<float>(engine::Screen::height()) - 100});
    input().MouseButtonDown(0);
    Step(2);
    ASSERT_TRUE(Touches::isOverQuickGUI);
    EXPECT_TRUE(Touches::isOverUI);
    Take();  // the mouse's own press, from the frame before the GUI took the control
    input().MouseButtonUp(0);
    Step(2);
    input().MouseButtonDown(0);
    Step(2);
    ASSERT_TRUE(Touches::isOverQuickGUI);
    Take();
    Down(0, {600, 600});
    Step();
    Down(1, {700, 700});
    Step();
    // Looks for these two names alone, so other events sent while the GUI holds the control do not
    // fail the test.
    for (const std::string& name : Take()) {
        EXPECT_NE(name, "touch_press");
        EXPECT_NE(name, "start_multitouch");
    }
    Up(0);
    Up(1);
    input().MouseButtonUp(0);
    Step(3);
    EXPECT_FALSE(Touches::isOverQuickGUI);
    Take();
    Tap({600, 600});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
}

TEST_F(TouchesTest, TheRuntimeObjectSurvivesASceneLoadAndTheTrackerKeepsWorking) {
    engine::GameObject* runtime = Touches::runtime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->name(), "TouchesRuntime");
    const std::string scene = dataDir() + "/meadow.json";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. Its one object is not the runtime, so the runtime found afterwards has to be the
    // earlier one that lived on.
    std::ofstream(scene) << R"({"objects": [{"name": "Sheep"}]})";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    Step();
    EXPECT_EQ(Touches::runtime(), runtime);
    Tap({50, 50});
    EXPECT_EQ(Take(), (Names{"touch_press", "touch_release", "tap"}));
}

}  // namespace
