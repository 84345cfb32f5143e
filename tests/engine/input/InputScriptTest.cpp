/*
 * Checks the script parser and its playback without an engine. Parse() turns text into timed
 * actions, FeedDue() hands those due at the given frame and time to an InputState, and
 * BeginFrame() then makes them visible, so the calls come in that order for each frame. Bad lines
 * are reported on the console and skipped, which ConsoleCapture lets the tests count.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"

namespace wooltest {
namespace {

using engine::InputScript;
using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;

TEST(InputScript, HelloATapAtTwoFrames) {
    InputScript script = InputScript::Parse("@1 touch down 0 540 960\n@2 touch up 0\n", "tap.txt");
    ASSERT_EQ(script.size(), 2);
    InputState s;
    script.FeedDue(1, 0.0, s);
    s.BeginFrame();
    ASSERT_EQ(s.touchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.GetTouch(0).position, (engine::Vector2{540, 960}));
    // The script gives no position for this touch up, so the state must keep the last one it knew.
    script.FeedDue(2, 0.0, s);
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(s.GetTouch(0).position, (engine::Vector2{540, 960}));  // lifted where it was
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, TimesWaitForTheRealTimeToReachThem) {
    InputScript script = InputScript::Parse("t=0.5 key down Escape\n", "keys");
    InputState s;
    // The frame number has no say for a t= action: frame 10 at 0.49 s is too early, and 0.5 s
    // exactly is due.
    script.FeedDue(10, 0.49, s);
    s.BeginFrame();
    EXPECT_FALSE(s.GetKey(KeyCode::Escape));
    script.FeedDue(11, 0.5, s);
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Escape));
}

TEST(InputScript, EveryActionReachesTheInputState) {
    // Comments may fill a line or follow an action, and key names ignore case, as leftcontrol
    // shows. Ten actions remain: four for frame 1, two for frame 2, three for frame 3 and one for
    // frame 4.
    const char* text = R"(# a comment line
@1 mouse down 0 10 20      # press
@1 key down leftcontrol
@1 key down Slash
@1 accel 0.5 -1 0
@2 mouse move 30 40
@2 touch down 4 1 2
@3 mouse up 0 50 60
@3 touch move 4 3 5
@3 key up Slash
@4 touch cancel 4
)";
    InputScript script = InputScript::Parse(text, "all");
    EXPECT_EQ(script.size(), 10);
    InputState s;
    script.FeedDue(1, 0, s);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_EQ(s.mousePosition(), (engine::Vector2{10, 20}));
    EXPECT_TRUE(s.GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Slash));
    EXPECT_EQ(s.acceleration(), (engine::Vector3{0.5f, -1, 0}));
    script.FeedDue(2, 0, s);
    s.BeginFrame();
    EXPECT_EQ(s.mousePosition(), (engine::Vector2{30, 40}));
    // A finger id from a script is kept as written: the touch is first in the list but still has
    // id 4.
    EXPECT_EQ(s.GetTouch(0).fingerId, 4);
    script.FeedDue(3, 0, s);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.mousePosition(), (engine::Vector2{50, 60}));
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(s.GetKeyUp(KeyCode::Slash));
    script.FeedDue(4, 0, s);
    s.BeginFrame();
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputScript, ABadLineIsOneLineWithItsNumberAndIsSkipped) {
    // Some expected texts are just the start of the message. The nan and inf cases are there
    // because C's number parsing accepts those words, so a parser built on it must refuse them
    // separately; a NaN time, for one, compares false with every clock value.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"12 touch down 0 1 2", "expected @FRAME or t=SECONDS"},
        {"@x key down A", "bad frame '@x'"},
        {"t=soon key down A", "bad time 't=soon'"},
        {"@1 key down Hyper", "unknown key 'Hyper'"},
        {"@1 touch down 0 1", "cannot read the action 'touch down 0 1'"},
        {"@1 mouse down 5 1 2", "cannot read the action"},
        {"@1 accel 1 2", "cannot read the action"},
        {"@1 jump", "cannot read the action 'jump'"},
        {"t=nan key down A", "bad time 't=nan'"},
        {"t=inf key down A", "bad time 't=inf'"},
        {"@1 touch down 0 nan 5", "cannot read the action 'touch down 0 nan 5'"},
        {"@1 mouse move 3 -inf", "cannot read the action"},
        {"@1 touch up 0 1 NAN", "cannot read the action"},
        {"@1 accel 0 infinity 0", "cannot read the action"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the count of one line below is not raised by earlier cases.
        engine::ConsoleCapture console;
        const std::string text = std::string("@1 key down A\n\n") + c.line + "\n@2 key up A";
        InputScript script = InputScript::Parse(text, "moves.txt");
        EXPECT_EQ(script.size(), 2) << c.line;
        // An ASSERT and not an EXPECT, since the next line reads element 0 and there must be one.
        ASSERT_EQ(console.Lines().size(), 1u) << c.line;
        const std::string& said = console.Lines()[0].text;
        EXPECT_NE(said.find("moves.txt line 3"), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

TEST(InputScript, AMissingFileIsOneLineAndNoScript) {
    engine::ConsoleCapture console;
    EXPECT_FALSE(InputScript::Load("/nonexistent/moves.txt"));
    EXPECT_EQ(console.Count("moves.txt"), 1);
}

}  // namespace
}  // namespace wooltest
