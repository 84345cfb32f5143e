/*
 * Checks the component that plays clips by name, from the engine's frame loop down to the pose of
 * the object. SetUp builds a box with a child and a listener and loads one clip for them; each
 * test then starts the clip, steps whole frames of 0.1 s and reads position, child flag and event
 * times. Since x runs at 2 units per second, every expected position is twice the playhead's time.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace wooltest {
namespace {

using namespace engine;

// Records when the clip's event called it.
class Lid : public Component {
public:
    std::vector<float> tootTimes;
    // Notes the engine's time at the call, which is the time of the frame and not the event's own
    // time in the clip.
    void Toot() { tootTimes.push_back(Time::time()); }
};
REGISTER_COMPONENT(Lid) { d.Operation("Toot", &Lid::Toot); }

// Slides its object from x 0 to 2 over one second, shows the "Cap" child for the first
// half, and toots at 0.45 s.
const char* kSlide = R"({
  "wrapMode": "Once",
  "curves": [
    {"property": "Transform.localPosition.x", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]},
    {"path": "Cap", "property": "GameObject.active", "curve": [[0, 1], [1, 0]]}
  ],
  "events": [{"time": 0.45, "function": "Toot"}]
})";

constexpr float kFrameSeconds = 0.1f;  // seconds per frame in these tests

class AnimationTest : public EngineFixture {
protected:
    // The order matters: the base fixture comes first, and the clip file must be written before it
    // is loaded. If the last assertion fails, GoogleTest skips the test body, so the tests may
    // rely on the clip being there.
    void SetUp() override {
        EngineFixture::SetUp();
        WriteResource("resources/Anim/Slide.anim", kSlide);
        box = GameObject::Create("Box");
        // The name has to match the path "Cap" in the clip, by which the curve finds this child.
        cap = GameObject::Create("Cap", box->transform());
        lid = box->AddComponent<Lid>();
        animation = box->AddComponent<Animation>();
        // Switched off so that each test decides for itself when playing starts.
        animation->playAutomatically = false;
        animation->clips = {Resources::Load<AnimationClip>("Anim/Slide")};
        ASSERT_TRUE(animation->clips[0]);
    }
    void Frames(int n) { Step(n, kFrameSeconds); }
    float X() const { return box->transform()->localPosition().x; }

    GameObject* box = nullptr;
    GameObject* cap = nullptr;
    Lid* lid = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, HelloAClipMovesItsObjectTogglesAChildAndCallsItsEventOnTime) {
    ASSERT_TRUE(animation->Play("Slide"));

    Frames(3);
    EXPECT_NEAR(X(), 0.6f, 1e-4f);
    EXPECT_TRUE(cap->activeSelf());
    EXPECT_TRUE(lid->tootTimes.empty());

    Frames(2);  // through 0.45 s
    ASSERT_EQ(lid->tootTimes.size(), 1u);
    // The event at 0.45 lies between the fourth and the fifth frame, so it is called in the fifth,
    // when the clock shows 0.5.
    EXPECT_NEAR(lid->tootTimes[0], 0.5f, 1e-4f);

    Frames(2);
    EXPECT_FALSE(cap->activeSelf());
    EXPECT_NEAR(X(), 1.4f, 1e-4f);
}

TEST_F(AnimationTest, AOnceClipEndsOnItsLastPoseThenStopsAndRewinds) {
    animation->Play("Slide");
    // 1.2 s, which is past the end of the one-second clip.
    Frames(12);
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    // Only the playhead goes back to 0; x keeps the 2 of the last pose.
    EXPECT_EQ(animation->GetState("Slide")->time, 0.0f);
    EXPECT_EQ(lid->tootTimes.size(), 1u);
}

TEST_F(AnimationTest, SpeedAndTimeOfAStateSteerItsPlayhead) {
    animation->Play("Slide");
    AnimationState* state = animation->GetState("Slide");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->length(), 1.0f);
    state->speed = 2.0f;
    Frames(2);
    // Two frames of 0.1 s at double speed give 0.4 s, and so x is 0.8.
    EXPECT_NEAR(state->time, 0.4f, 1e-4f);
    EXPECT_NEAR(X(), 0.8f, 1e-4f);

    // Held at a chosen moment, as a helper's GotoAndStop does.
    state->speed = 0.0f;
    // With speed 0 the frames no longer move the playhead, yet the state still counts as playing
    // and poses the object at 0.25 s, where x is 0.5.
    state->time = 0.25f;
    Frames(3);
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, StopLeavesThePoseAndRewindsSampleShowsTheRewoundStart) {
    animation->Play("Slide");
    Frames(3);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_EQ(animation->GetState("Slide")->time, 0.0f);
    Frames(2);
    // The playhead is already at 0, but a stopped state does not pose the object, so x stays where
    // the third frame left it.
    EXPECT_NEAR(X(), 0.6f, 1e-4f);

    // The curtain stands closed: enabled at its start and sampled, without moving on.
    AnimationState* state = animation->GetState("Slide");
    state->enabled = true;
    animation->Rewind("Slide");
    // Applies the pose at once, without a frame passing. The state must be enabled for this, as it
    // was stopped above.
    animation->Sample();
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

TEST_F(AnimationTest, PlayingOneStateStopsTheOthers) {
    // A copy under a new name: states are looked up by the clip's name, so this gives a second one
    // with the same curves.
    auto other = std::make_shared<AnimationClip>(*animation->clips[0]);
    other->name = "Other";
    animation->clips.push_back(other);
    animation->Play("Slide");
    Frames(1);
    animation->Play("Other");
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_TRUE(animation->IsPlaying("Other"));
    EXPECT_EQ(animation->States().size(), 2u);
}

TEST_F(AnimationTest, TheDefaultClipPlaysByItselfWhenAsked) {
    GameObject* o = GameObject::Create("Auto");
    // Inactive while it is being set up, so the clip is in place before the component comes to
    // life. Activating the object is then what starts it.
    o->SetActive(false);
    auto* a = o->AddComponent<Animation>();
    a->clip = animation->clips[0];
    o->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Slide"));
}

TEST_F(AnimationTest, UnknownNamesSayItOnceAndChangeNothing) {
    animation->Play("Slide");
    EXPECT_FALSE(animation->Play("Nope"));
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_FALSE(animation->IsPlaying("Nope"));
    // One line for both calls above: Play reports the unknown name, IsPlaying just answers false.
    EXPECT_EQ(console_.Count("no animation state 'Nope'"), 1);
}

}  // namespace
}  // namespace wooltest
