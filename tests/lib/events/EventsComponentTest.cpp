/*
 * Checks which bus events the engine's frame loop, key input, application notices and scene loads
 * produce, and in what order. SetUp subscribes a journal to the driver's events, the tests cause
 * something between frames, and Frame runs one step and returns just that step's entries. Events
 * sent outside a frame must be read from the journal directly, because Frame clears it first.
 * Frame numbers in the expected lists count from 0 at the first step of a test, so the number of
 * warm-up frames matters.
 */
#include "lib/events/EventsComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Action;
using lib::Events;

// Records every event of the driver, in order, one string a send.
class EventsComponentTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be up before the listeners are added.
        EngineFixture::SetUp();
        for (std::string_view type :
             {Events::EVENT_UPDATE, Events::EVENT_END_OF_FRAME, Events::EVENT_SCENE_CHANGED, Events::EVENT_RESIZE_FIRST,
              Events::EVENT_RESIZE, Events::EVENT_RESIZE_LATE, Events::EVENT_RESIZE_NEXT_FRAME, Events::EVENT_APP_PAUSE,
              Events::EVENT_APP_RESUME, Events::EVENT_APP_FOCUS, Events::EVENT_APP_DEFOCUS, Events::EVENT_APP_QUIT,
              Events::EVENT_UI_BACK, Events::EVENT_UI_DOUBLE_BACK, Events::EVENT_UI_SETTINGS,
              Events::EVENT_FIXED_UPDATE}) {
            // Each lambda owns a copy of its event name. The false flag keeps the listener through
            // a scene change, which the scene load test needs.
            Events::Listen(type, Action::Of([this, name = std::string(type)] { journal.push_back(name); }), false);
        }
        // This event carries the frame number as an int, so it needs a payload handler; the number
        // in the journal shows which frame was run.
        Events::Listen(Events::EVENT_LATE_UPDATE, lib::PayloadAction::Of([this](const std::any& frame) {
                           journal.push_back("late " + std::to_string(std::any_cast<int>(frame)));
                       }),
                       false);
    }
    void Press(engine::KeyCode key) {
        engine::InputState& input = engine::InputModule::Current()->state();
        // Down and up both come before the next step, so the press lies wholly between two frames
        // and the following frame must still see it.
        input.KeyDown(key);
        input.KeyUp(key);
    }
    // One frame's events, without the fixed steps (their number depends on the step lengths).
    std::vector<std::string> Frame() {
        // Drops what was sent since the last step, such as the scene change event of a load.
        journal.clear();
        Step();
        std::erase(journal, std::string(Events::EVENT_FIXED_UPDATE));
        return journal;
    }
    std::vector<std::string> journal;
};

using Events_ = std::vector<std::string>;

TEST_F(EventsComponentTest, HelloEachFrameSendsUpdateLateUpdateAndEndOfFrame) {
    // The first two frames carry the start-up resize notices; from the third on, a frame has just
    // its three regular events.
    Frame();
    Frame();
    EXPECT_EQ(Frame(), (Events_{"events_update", "late 2", "events_end_of_frame"}));
}

TEST_F(EventsComponentTest, StartUpSendsTheResizeSequenceOnce) {
    EXPECT_EQ(Frame(), (Events_{"resize_first", "resize", "events_update", "late 0", "resize_late",
                                "events_end_of_frame"}));
    EXPECT_EQ(Frame(), (Events_{"resize_next_frame", "events_update", "late 1", "events_end_of_frame"}));
    // Three entries are the regular events, so no resize notice comes back.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame().size(), 3u);
}

TEST_F(EventsComponentTest, ASizeChangeGivesTheFourNoticesOverTheNextTwoFrames) {
    Frame();
    Frame();
    engine::Screen::SetSize(720, 1280);
    // The frame right after the change is still an ordinary one. The notices start in the frame
    // after it and end with resize_next_frame one frame later.
    EXPECT_EQ(Frame(), (Events_{"events_update", "late 2", "events_end_of_frame"}));
    EXPECT_EQ(Frame(), (Events_{"resize_first", "resize", "events_update", "late 3", "resize_late",
                                "events_end_of_frame"}));
    EXPECT_EQ(Frame(), (Events_{"resize_next_frame", "events_update", "late 4", "events_end_of_frame"}));
}

TEST_F(EventsComponentTest, ASecondChangeBeforeTheNextFrameNoticeRestartsTheSequence) {
    Frame();
    Frame();
    engine::Screen::SetSize(720, 1280);
    Frame();
    // Comes after the first change was noticed but before its notices went out, so the two
    // sequences overlap.
    engine::Screen::SetSize(800, 1280);
    EXPECT_EQ(Frame(), (Events_{"resize_first", "resize", "events_update", "late 3", "resize_late",
                                "events_end_of_frame"}));
    // The second sequence takes the place of the pending resize_next_frame, which is then sent
    // once, after the last change, and not once per change.
    EXPECT_EQ(Frame(), (Events_{"resize_first", "resize", "events_update", "late 4", "resize_late",
                                "events_end_of_frame"}));
    EXPECT_EQ(Frame(), (Events_{"resize_next_frame", "events_update", "late 5", "events_end_of_frame"}));
}

struct BackCase {
    const char* name;
    // Must be in ascending order and not empty, since the last entry sets how long the test runs.
    std::vector<int> pressFrames;  // frames (of 1/60 s) at which the back key goes down
    float timeScale;
    std::vector<std::string> expected;
};

class BackKeyTest : public EventsComponentTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, QuickSecondPressesAreDoubleBacks) {
    const BackCase& c = GetParam();
    Frame();
    engine::Time::SetTimeScale(c.timeScale);
    std::vector<std::string> backs;
    // Includes the frame of the last press, because that is where its event appears.
    for (int frame = 0; frame <= c.pressFrames.back(); ++frame) {
        if (std::find(c.pressFrames.begin(), c.pressFrames.end(), frame) != c.pressFrames.end()) {
            Press(engine::KeyCode::Escape);
        }
        for (const std::string& e : Frame()) {
            // Matches both the single and the double back event and leaves out the regular frame
            // events.
            if (e.find("back") != std::string::npos) backs.push_back(e);
        }
    }
    EXPECT_EQ(backs, c.expected);
}

// Presses 9 frames apart (0.15 s) make a double back and 15 apart (0.25 s) do not. A double back
// closes the pair, so the third quick press is a single one again. With time scale 0 even 60
// frames count as quick, because the gap is measured in scaled time.
INSTANTIATE_TEST_SUITE_P(
    Presses, BackKeyTest,
    ::testing::Values(BackCase{"OneBack", {0}, 1.0f, {"events_ui_back"}},
                      BackCase{"TwoQuick", {0, 9}, 1.0f, {"events_ui_back", "events_ui_double_back"}},
                      BackCase{"ThreeQuick", {0, 9, 18}, 1.0f,
                               {"events_ui_back", "events_ui_double_back", "events_ui_back"}},
                      BackCase{"TwoSlow", {0, 15}, 1.0f, {"events_ui_back", "events_ui_back"}},
                      BackCase{"TimeStopped", {0, 60}, 0.0f, {"events_ui_back", "events_ui_double_back"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsComponentTest, TheMenuKeySendsTheSettingsEventAfterTheUpdate) {
    Frame();
    Frame();
    // The settings event falls between update and late update of the frame that follows the press.
    Press(engine::KeyCode::Menu);
    EXPECT_EQ(Frame(), (Events_{"events_update", "events_ui_settings", "late 2", "events_end_of_frame"}));
}

TEST_F(EventsComponentTest, ApplicationNoticesBecomeEvents) {
    Frame();
    journal.clear();
    // No Step runs between these notices and the check, so each event must be sent at once, inside
    // the call.
    engine().SendFocus(false);
    engine().SendFocus(true);
    engine().SendPause(true);
    engine().SendPause(false);
    engine().Shutdown();
    EXPECT_EQ(journal, (Events_{"events_application_defocus", "events_application_focus", "events_application_pause",
                                "events_application_resume", "events_application_quit"}));
}

TEST_F(EventsComponentTest, FixedStepsSendTheFixedUpdate) {
    Frame();
    journal.clear();
    const float before = engine::Time::fixedTime();
    Step(1, 0.05f);
    // Works the expected count out from how far fixed time moved, so the test does not depend on
    // the step length; lround removes the float error of the division.
    const int steps = static_cast<int>(std::lround((engine::Time::fixedTime() - before) / engine::Time::fixedDeltaTime()));
    // Guards the test itself: with fewer than two steps it could not tell one event per step from
    // one per frame.
    EXPECT_GE(steps, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "events_fixed_update"), steps);
}

TEST_F(EventsComponentTest, ASceneLoadSendsTheSceneChangeAndRestartsTheResizeNotices) {
    Frame();
    Frame();
    const std::string scene = dataDir() + "/empty.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load reads it.
    std::ofstream(scene) << R"({"objects": []})";
    journal.clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    // Read from the journal before any Frame, which shows that the load sends the event itself.
    EXPECT_EQ(journal, Events_{"events_scene_changed"});
    ASSERT_NE(Events::runtime(), nullptr);
    // Unlike a size change, a load restarts the notices in the very next frame. The frame number
    // goes on at 2, so the load does not reset the count.
    EXPECT_EQ(Frame(), (Events_{"resize_first", "resize", "events_update", "late 2", "resize_late",
                                "events_end_of_frame"}));
}

}  // namespace
