/*
 * Runs the frame-rate monitor on frames of chosen length and checks when it changes the quality
 * level. Level 1 is the best, and higher numbers mean lower quality. Frames are gathered in
 * segments of five, and a long enough unbroken run of slow or fast segments moves the level one
 * step. Tests load a scene and call Init before they feed segments, because figures and levels are
 * kept per scene. The fixture counts change events, so a test can tell a new level from one merely
 * kept.
 */
#include "lib/performance/Performance.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/scene/SceneManager.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "lib/tracking/Tracking.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Events;
using lib::Performance;

constexpr float kSlow = 1.0f / 30.0f;  // a frame of a 30 fps run, below the low limit
constexpr float kFast = 1.0f / 60.0f;
constexpr int kSegment = 5;            // frames per segment, the default

// The monitor run by the engine's own frames, slow or fast; "PerformanceChanged" counted.
class PerformanceTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events::Listen(Performance::EVENT_PERFORMANCE_CHANGED, lib::Action::Of([this] { ++changes; }), false);
    }
    void Segments(int count, float frameSeconds) { Step(count * kSegment, frameSeconds); }
    void Load(const std::string& name) {
        const std::string file = dataDir() + "/" + name + ".json";
        // The stream closes with this statement, before the loader reads the file. The file name
        // without its ending becomes the scene's ID.
        std::ofstream(file) << R"({"objects": [{"name": "Ground"}]})";
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(file));
    }
    const std::string& log() { return lib::DevPanel::component()->messages; }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    int changes = 0;
};

TEST_F(PerformanceTest, HelloElevenSlowSegmentsInARowStepTheQualityDownTenDoNot) {
    Load("meadow");
    Performance::Init();
    // A drop needs more than ten slow segments in a row, so the tenth changes nothing and the
    // eleventh steps from 1 to 2. The run count then starts again at 0, and 11 segments of 5
    // frames make the 55 total frames.
    Segments(10, kSlow);
    EXPECT_EQ(Performance::quality(), 1);
    EXPECT_EQ(changes, 0);
    Segments(1, kSlow);
    EXPECT_EQ(Performance::quality(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(log().find("Performance: Reduced quality of meadow to 2"), std::string::npos);
    const lib::SceneMetrics& meadow = Performance::scenes().at(0);
    EXPECT_EQ(meadow.sceneID, "meadow");
    EXPECT_EQ(meadow.fpsCurrent, 30);
    EXPECT_EQ(meadow.totalSegments, 11);
    EXPECT_EQ(meadow.lowCount, 0);
    EXPECT_EQ(Performance::summary().totalFrames, 55);
}

TEST_F(PerformanceTest, OneFastSegmentStartsTheCountAgain) {
    Load("meadow");
    Performance::Init();
    // Twenty of these 21 segments are slow, but the fast one splits them into two runs of ten. One
    // more slow segment makes the second run eleven.
    Segments(10, kSlow);
    Segments(1, kFast);
    Segments(10, kSlow);
    EXPECT_EQ(Performance::quality(), 1);
    EXPECT_EQ(Performance::scenes().at(0).fpsMax, 60);
    EXPECT_EQ(Performance::scenes().at(0).fpsMin, 30);
    Segments(1, kSlow);
    EXPECT_EQ(Performance::quality(), 2);
}

TEST_F(PerformanceTest, ATrackedDropIsReportedToTheTrackerOnlyWhenAskedFor) {
    lib::Tracking::analyticsURL = "http://127.0.0.1:9";  // nobody listens: the request just fails
    lib::Tracking::Init("UA-1", "woolly.example", false, false, false);
    Load("meadow");
    Performance::Init();
    Segments(1, kFast);
    const auto reported = [] {
        int count = 0;
        for (const std::string& request : lib::Tracking::requestQueue()) {
            // The queued requests are URL-encoded, with spaces written as plus signs, so the text
            // is searched for in that form.
            count += request.find("Reduced+quality+to+") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    Performance::ReduceQuality();
    EXPECT_EQ(reported(), 0);
    Performance::trackPerformanceDrops = true;
    Performance::ReduceQuality();
    EXPECT_EQ(reported(), 1);
}

TEST_F(PerformanceTest, TheLowestQualityIsTheEndOfTheSteps) {
    Performance::lowestQuality = 3;
    Load("meadow");
    Performance::Init();
    // Sixty slow segments would be enough for five drops at eleven each; just the two from 1 to 3
    // take place.
    Segments(60, kSlow);
    EXPECT_EQ(Performance::quality(), 3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log().find("to 4"), std::string::npos);
}

TEST_F(PerformanceTest, EachSceneKeepsItsLevelAndTheFirstSampleAfterALoadOnlyAnnouncesIt) {
    Load("meadow");
    Performance::Init();
    Segments(1, kFast);
    Performance::ReduceQuality();
    Performance::ReduceQuality();
    ASSERT_EQ(Performance::quality(), 3);
    changes = 0;

    Load("barn");
    // The first segment after a load brings the scene's own level into force and sends the event
    // but records no figures, so barn gets its entry with the second segment.
    Segments(1, kSlow);
    EXPECT_EQ(Performance::quality(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Performance::scenes().size(), 1u) << "the announcing sample measured nothing";
    Segments(1, kSlow);
    ASSERT_EQ(Performance::scenes().size(), 2u);
    EXPECT_EQ(Performance::scenes()[1].sceneID, "barn");

    // meadow was left at 3 and gets that level back, which is the second change since the counter
    // was cleared.
    Load("meadow");
    Segments(1, kFast);
    EXPECT_EQ(Performance::quality(), 3);
    EXPECT_EQ(changes, 2);
}

TEST_F(PerformanceTest, ControlAndTheKeypadStepTheLevelByHandWithinItsEnds) {
    lib::DevPanel::Init();  // the panel reads the shortcuts
    Load("meadow");
    Performance::Init();
    Segments(1, kFast);
    struct Press {
        engine::KeyCode key;
        bool control;
        int quality;
    };
    const Press presses[] = {
        {engine::KeyCode::KeypadPlus, true, 1},    // already full quality
        {engine::KeyCode::KeypadMinus, false, 1},  // Control not held
        {engine::KeyCode::KeypadMinus, true, 2},
        {engine::KeyCode::KeypadMinus, true, 3},
        {engine::KeyCode::KeypadPlus, true, 2},
    };
    // The first Step shows the key as pressed, and the second runs with the keys up so that the
    // next round is a new press. Of the five presses three change the level: 1 to 2, 2 to 3 and 3
    // to 2.
    for (const Press& p : presses) {
        if (p.control) input().KeyDown(engine::KeyCode::LeftControl);
        input().KeyDown(p.key);
        Step();
        input().KeyUp(p.key);
        input().KeyUp(engine::KeyCode::LeftControl);
        Step();
        EXPECT_EQ(Performance::quality(), p.quality);
    }
    EXPECT_EQ(changes, 3);
    EXPECT_NE(log().find("Performance: Increased quality of meadow to 2"), std::string::npos);
}

TEST_F(PerformanceTest, TheReportWritesTheSummaryThenEachSceneInPaddedColumns) {
    Load("meadow");
    Performance::Init();
    Segments(2, kFast);
    lib::DevPanel::component()->messages.clear();
    Performance::Report();
    const std::string text = log();
    EXPECT_NE(text.find(" Summary quality=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" meadow quality=1 (current)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Render: cur=60fps   avg=60fps   max=60fps   min=60fps)\n"), std::string::npos) << text;
    // Heap figures can differ from run to run, so just the start of the line is compared.
    EXPECT_NE(text.find("  Heap:   cur="), std::string::npos) << text;
}

TEST_F(PerformanceTest, FramesOfNoTimeAreNotMeasuredAndVeryLongOnesCountAsSlow) {
    Load("meadow");
    Performance::Init();
    Segments(4, 0.0f);
    EXPECT_TRUE(Performance::scenes().empty());
    // A frame of 3 seconds is a third of a frame a second, which shows as 0; the eleven segments
    // still count as slow and drop the level once.
    Segments(11, 3.0f);
    ASSERT_EQ(Performance::scenes().size(), 1u);
    EXPECT_EQ(Performance::scenes()[0].fpsCurrent, 0);
    EXPECT_EQ(Performance::quality(), 2);
}

TEST_F(PerformanceTest, ResetForgetsTheScenesFiguresButKeepsTheLevelInForce) {
    Load("meadow");
    Performance::Init();
    Segments(1, kFast);
    Performance::ReduceQuality();
    Performance::Reset();
    EXPECT_TRUE(Performance::scenes().empty());
    EXPECT_EQ(Performance::quality(), 2);
    // The level in force stayed at 2, while the entry made afresh by this segment starts at 1.
    Segments(1, kFast);
    ASSERT_EQ(Performance::scenes().size(), 1u);
    EXPECT_EQ(Performance::scenes()[0].quality, 1);
}

}  // namespace

namespace {

// With a high limit set, a scene that keeps at or above it for more than fpsHighSegments
// segments steps back up one level at a time; without one (the default) it never does, and
// at full quality there is nothing to raise.
TEST_F(PerformanceTest, WithAHighLimitASceneWithRoomStepsBackUp) {
    Load("meadow");
    Performance::Init();
    Performance::fpsHighSegments = 3;
    Segments(22, kSlow);
    ASSERT_EQ(Performance::quality(), 3);
    Segments(8, kFast);
    EXPECT_EQ(Performance::quality(), 3) << "no high limit: nothing raises the level";
    Performance::fpsHighLimit = 55;
    // 60 frames a second reach the limit of 55. The eight fast segments before it was set do not
    // count, so three are not yet more than three and the fourth raises the level.
    Segments(3, kFast);
    EXPECT_EQ(Performance::quality(), 3);
    Segments(1, kFast);
    EXPECT_EQ(Performance::quality(), 2);
    EXPECT_NE(log().find("Performance: Increased quality of meadow to 2"), std::string::npos);
    Segments(2, kFast);
    Segments(1, kSlow);
    Segments(3, kFast);
    EXPECT_EQ(Performance::quality(), 2) << "a slow segment starts the count again";
    // Three fast segments already stand in the run, so one more makes four and raises the level to
    // 1; at that level the further ones change nothing.
    Segments(1 + 4, kFast);
    EXPECT_EQ(Performance::quality(), 1);
    const int changesAtFull = changes;
    Segments(8, kFast);
    EXPECT_EQ(changes, changesAtFull);
}

// A page at rest sleeps between frames (the program counts the sleep as rested time): each
// frame below lasts 0.1 s of real time of which all but 1/60 s is sleep, so the frames run
// at 60 a second and the level stays; nor do such frames, which draw nothing, count as room
// to step back up.
TEST_F(PerformanceTest, SleepsOfAPageAtRestAreNotFrameTime) {
    Load("meadow");
    Performance::Init();
    Performance::fpsHighLimit = 55;
    Performance::fpsHighSegments = 3;
    constexpr float kRestedFrame = 0.1f;
    auto restingSegments = [&](int count) {
        for (int f = 0; f < count * kSegment; ++f) {
            // The rested time has to be added before the Step that measures the frame: 0.1 s less
            // about 0.083 s of rest leaves 1/60 s.
            engine().time().restedTime += kRestedFrame - kFast;
            Step(1, kRestedFrame);
        }
    };
    // Twelve segments at the full 0.1 s would run at 10 frames a second and outnumber the ten slow
    // ones that are still allowed.
    restingSegments(12);
    EXPECT_EQ(Performance::quality(), 1);
    EXPECT_EQ(Performance::scenes().at(0).fpsCurrent, 60);
    Segments(11, kRestedFrame);  // the same frames without sleeping are slow
    EXPECT_EQ(Performance::quality(), 2);
    restingSegments(8);
    EXPECT_EQ(Performance::quality(), 2) << "resting frames are no room";
    Segments(4, kFast);
    EXPECT_EQ(Performance::quality(), 1);
}

}  // namespace
