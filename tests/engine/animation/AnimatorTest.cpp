/*
 * Checks the state machine that plays one clip per named state, built from scene JSON as a game
 * scene would be. SetUp turns the text into a frame object holding an Animator and a WashLog; the
 * tests switch states, step frames of 0.1 s and compare the names the log collected. The wash clip
 * calls its events at 0.2, 0.6, 0.8 and 1.0 s, which decides how many frames each test runs.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace wooltest {
namespace {

using namespace engine;

// The four operations a wash calls, each writing its name down.
class WashLog : public Component {
public:
    // In the order of the calls, so a test can check the sequence as well as the count.
    std::vector<std::string> calls;
    void Bubble() { calls.push_back("Bubble"); }
    void Towel() { calls.push_back("Towel"); }
    void Clean() { calls.push_back("Clean"); }
    void Finished() { calls.push_back("Finished"); }
};
// The names given here must match the "function" entries of the clip's events, since the events
// find their receiver by name.
REGISTER_COMPONENT(WashLog) {
    d.Operation("Bubble", &WashLog::Bubble)
        .Operation("Towel", &WashLog::Towel)
        .Operation("Clean", &WashLog::Clean)
        .Operation("Finished", &WashLog::Finished);
}

// A frame with an idle loop and a one-second wash whose last event sits at its very end.
const char* kScene = R"({"objects": [{"name": "ShampooFrame", "components": [
  {"type": "WashLog"},
  {"type": "Animator", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"name": "Idle", "wrapMode": "Loop", "length": 1,
      "curves": [{"property": "Transform.localEulerAngles.z", "curve": [[0, 0, 360, 360], [1, 360, 360, 360]]}]}},
    {"name": "BubbleSquirt", "speed": 1, "clip": {"name": "Wash",
      "curves": [{"property": "Transform.localScale.y", "curve": [[0, 1, 1, 1], [1, 2, 1, 1]]}],
      "events": [{"time": 0.2, "function": "Bubble"}, {"time": 0.6, "function": "Towel"},
                 {"time": 0.8, "function": "Clean"}, {"time": 1.0, "function": "Finished"}]}}
  ]}]}]})";

constexpr float kFrameSeconds = 0.1f;  // seconds per frame in these tests

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The state is called "BubbleSquirt" and its clip "Wash"; the tests use the state's name
        // throughout. The clip gives no length, so it ends with its last key and event at 1 s.
        auto roots = SceneLoader::Build(nlohmann::json::parse(kScene), "wash.json", engine().world());
        ASSERT_EQ(roots.size(), 1u);
        frame = roots[0];
        animator = frame->GetComponent<Animator>();
        wash = frame->GetComponent<WashLog>();
        // Both pointers are used unchecked by the tests; a failure here keeps their bodies from
        // running.
        ASSERT_TRUE(animator && wash);
    }
    void Frames(int n) { Step(n, kFrameSeconds); }

    GameObject* frame = nullptr;
    Animator* animator = nullptr;
    WashLog* wash = nullptr;
};

TEST_F(AnimatorTest, HelloTheDefaultStateRunsFromTheSceneFile) {
    EXPECT_EQ(animator->currentState(), "Idle");
    Frames(3);
    // The idle curve turns 360 degrees per second, so 0.3 s gives 108.
    EXPECT_NEAR(frame->transform()->localEulerAngles().z, 108.0f, 1e-2f);
    EXPECT_EQ(console_.Count("error"), 0) << console_.All();
}

TEST_F(AnimatorTest, PlayingTheWashCallsItsFourEventsInOrderAndHoldsTheEnd) {
    animator->Play("BubbleSquirt");
    EXPECT_TRUE(animator->IsInState("BubbleSquirt"));

    Frames(3);
    EXPECT_EQ(wash->calls, (std::vector<std::string>{"Bubble"}));
    // Ten frames in all, which just reach 1.0 s. The event at the very end must be heard on
    // arrival, not one frame later.
    Frames(7);
    EXPECT_EQ(wash->calls, (std::vector<std::string>{"Bubble", "Towel", "Clean", "Finished"}));

    Frames(5);  // a clip that does not loop holds its end and stays in its state
    // Still four: holding the end does not call the last event again.
    EXPECT_EQ(wash->calls.size(), 4u);
    EXPECT_TRUE(animator->IsInState("BubbleSquirt"));
    EXPECT_NEAR(frame->transform()->localScale().y, 2.0f, 1e-4f);
    EXPECT_GE(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateAgainStartsItOver) {
    animator->Play("BubbleSquirt");
    Frames(12);
    // Twelve frames have run the wash past its end. Clearing the log leaves only the calls of the
    // second run to compare.
    wash->calls.clear();

    animator->Play("BubbleSquirt");
    // Checked before any frame passes, so Play itself must rewind the state, even though it is
    // already the current one.
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    Frames(11);
    EXPECT_EQ(wash->calls, (std::vector<std::string>{"Bubble", "Towel", "Clean", "Finished"}));
}

TEST_F(AnimatorTest, SpeedScalesEveryState) {
    animator->speed = 2.0f;
    animator->Play("BubbleSquirt");
    // Half a second at double speed covers the whole one-second clip, so all four events are due.
    Frames(5);
    EXPECT_EQ(wash->calls.size(), 4u);
}

TEST_F(AnimatorTest, AnUnknownStateSaysSoAndKeepsTheCurrentOne) {
    animator->Play("Nope");
    // The default state stays current, because the unknown name is refused before anything is
    // switched.
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(console_.Count("no state 'Nope'"), 1);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsOneLine) {
    // Takes the only receiver away at once; the wash pointer must not be used after this.
    Object::DestroyImmediate(wash);
    animator->Play("BubbleSquirt");
    // Only the event at 0.2 s falls within these 0.3 s, so one missing receiver gives exactly one
    // line.
    Frames(3);
    EXPECT_EQ(console_.Count("SendMessage Bubble has no receiver on 'ShampooFrame'"), 1);
}

}  // namespace
}  // namespace wooltest
