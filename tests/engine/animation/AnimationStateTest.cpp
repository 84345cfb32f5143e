/*
 * Checks how one animation state moves its playhead under each wrap mode, calls the events it
 * passes and poses the object. The tests call Advance directly instead of running engine frames,
 * so the time steps are exact. One parameterised test covers the modes and speeds; a separate test
 * covers a state that was never enabled.
 */
#include "engine/animation/AnimationState.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace wooltest {
namespace {

using namespace engine;

// Writes down each event's parameter as it arrives.
class Ticks : public Component {
public:
    std::vector<std::string> heard;
    void Tick(const std::string& what) { heard.push_back(what); }
};
// Makes Tick callable by its name, which is all that a clip's event carries.
REGISTER_COMPONENT(Ticks) { d.Operation("Tick", &Ticks::Tick); }

// A one-second clip with events at its start, middle and end, and x running 0 -> 1.
std::shared_ptr<AnimationClip> MarkedClip(WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Marks";
    clip->length = 1.0f;
    clip->wrapMode = mode;
    // The empty path means the animated object itself. With this line x equals the position within
    // the clip, so finalX shows where the playhead landed.
    clip->curves.push_back({"", "Transform.localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)});
    for (auto [time, mark] : {std::pair{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}}) {
        clip->events.push_back({time, "Tick", std::string(mark)});
    }
    return clip;
}

struct PlayheadCase {
    const char* name;
    WrapMode mode;
    float speed;
    float startTime;
    std::vector<std::string> heard;  // after 10 advances of 0.25 s
    float finalX;
    // The state's enabled flag after the run: a Once clip switches itself off, the other modes
    // keep it on.
    bool stillPlaying;
};

// EngineFixture already brings the GoogleTest base class, so only the parameter interface is added
// here.
class AnimationStateTest : public EngineFixture, public ::testing::WithParamInterface<PlayheadCase> {};

TEST_P(AnimationStateTest, EventsArriveInTheOrderThePlayheadPassesThem) {
    GameObject* o = GameObject::Create("Marked");
    Ticks* ticks = o->AddComponent<Ticks>();
    AnimationState state("Marks", MarkedClip(GetParam().mode));
    state.enabled = true;
    state.speed = GetParam().speed;
    state.time = GetParam().startTime;

    // At speed 1 this is 2.5 s of playhead. 0.25 has an exact binary form, so the steps land
    // precisely on the event times.
    for (int i = 0; i < 10; ++i) state.Advance(0.25f, *o);

    EXPECT_EQ(ticks->heard, GetParam().heard);
    EXPECT_NEAR(o->transform()->localPosition().x, GetParam().finalX, 1e-4f);
    EXPECT_EQ(state.enabled, GetParam().stillPlaying);
}

// An event right at the starting point is heard, while one where a looping playhead has just
// arrived waits for the next advance. At double speed the playhead covers 5 s: "start" and
// "middle" come five times, but "end" only four, since the one at 5 is still ahead. That makes 14
// calls, and x is back at 0.
INSTANTIATE_TEST_SUITE_P(
    WrapModes, AnimationStateTest,
    ::testing::Values(
        PlayheadCase{"OnceEndsAtItsEnd", WrapMode::Once, 1, 0, {"start", "middle", "end"}, 1.0f, false},
        PlayheadCase{"ClampForeverHoldsTheEnd", WrapMode::ClampForever, 1, 0, {"start", "middle", "end"}, 1.0f, true},
        // The playhead stands at 2.5 after the last advance, so what lies at 2.5 is still ahead.
        PlayheadCase{"LoopStartsOver", WrapMode::Loop, 1, 0,
                     {"start", "middle", "end", "start", "middle", "end", "start"}, 0.5f, true},
        // Out and back: 0 start, 0.5 middle, 1 end, 1.5 middle, 2 start.
        PlayheadCase{"PingPongBouncesBack", WrapMode::PingPong, 1, 0, {"start", "middle", "end", "middle", "start"},
                     0.5f, true},
        PlayheadCase{"BackwardsFromTheEnd", WrapMode::Once, -1, 1, {"end", "middle", "start"}, 0.0f, false},
        PlayheadCase{"DoubleSpeedLoop", WrapMode::Loop, 2, 0,
                     {"start", "middle", "end", "start", "middle", "end", "start", "middle", "end", "start", "middle",
                      "end", "start", "middle"},
                     0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The state is not enabled, so Advance must neither move the time nor call the event at 0.
TEST_F(EngineFixture, AStoppedStateStaysPut) {
    GameObject* o = GameObject::Create("Marked");
    o->AddComponent<Ticks>();
    AnimationState state("Marks", MarkedClip(WrapMode::Loop));
    state.Advance(0.5f, *o);
    EXPECT_EQ(state.time, 0.0f);
    EXPECT_EQ(o->GetComponent<Ticks>()->heard.size(), 0u);
}

}  // namespace
}  // namespace wooltest
