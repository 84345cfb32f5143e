/*
 * Checks the component that lets animation events control an object's animation, send events and
 * play sounds by calling an operation by name. The fixture builds one object with two clips and
 * the helper, then steps a frame, so each test starts with both components in place and nothing
 * playing. The stop and goto operations act on enabled states, which a test gets through Play or
 * by setting the flag by hand.
 */
#include "lib/scene/AnimationHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "lib/events/Events.h"
#include "lib/sounds/Sounds.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using lib::AnimationHelper;

// A bouncing sign with two clips, driven by animation events that call the helper by name.
class AnimationHelperTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteResource("resources/Audio/thud.wav", wooltest::MakeTone(0.5f));  // a fresh engine on its own folder
        engine::GameObject* sign = engine::GameObject::Create("Sign");
        animation = sign->AddComponent<engine::Animation>();
        // No state may be enabled at the start: currentAnim has to be null until a test plays
        // something.
        animation->playAutomatically = false;
        for (const char* name : {"Bounce", "Wobble"}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->length = 2.0f;
            animation->clips.push_back(clip);
        }
        helper = sign->AddComponent<AnimationHelper>();
        Step();
    }
    engine::Animation* animation = nullptr;
    AnimationHelper* helper = nullptr;
};

TEST_F(AnimationHelperTest, HelloStopAndGotoActOnEveryEnabledStateOnly) {
    animation->Play("Bounce");
    animation->GetState("Wobble")->speed = 2.0f;
    Step();
    helper->CallOperation("GotoAndStop", 0.5f);
    EXPECT_EQ(animation->GetState("Bounce")->time, 0.5f);
    EXPECT_EQ(animation->GetState("Bounce")->speed, 0.0f);
    EXPECT_EQ(animation->GetState("Wobble")->speed, 2.0f) << "a state not playing is left alone";
    // At speed 0 ten frames must not move the time from 0.5.
    Step(10);
    EXPECT_EQ(animation->GetState("Bounce")->time, 0.5f);
    animation->GetState("Bounce")->speed = 1.0f;
    helper->CallOperation("GotoAndPlay", 1.25f);
    EXPECT_EQ(animation->GetState("Bounce")->time, 1.25f);
    EXPECT_EQ(animation->GetState("Bounce")->speed, 1.0f);
    helper->CallOperation("Stop");
    EXPECT_EQ(animation->GetState("Bounce")->speed, 0.0f);
}

TEST_F(AnimationHelperTest, TheCurrentAnimationIsTheHeaviestEnabledStateTheLaterOnATie) {
    EXPECT_EQ(helper->currentAnim(), nullptr);
    animation->Play("Bounce");
    // Enabled by hand, so that both states count at once and the weights alone decide.
    animation->GetState("Wobble")->enabled = true;
    struct Case {
        float bounce, wobble;
        const char* current;
    };
    // Equal weights go to Wobble, whose clip was added after Bounce; the case {2, 1} shows that
    // order does not outrank weight.
    const Case cases[] = {{2, 1, "Bounce"}, {1, 2, "Wobble"}, {1, 1, "Wobble"}};
    for (const Case& c : cases) {
        animation->GetState("Bounce")->weight = c.bounce;
        animation->GetState("Wobble")->weight = c.wobble;
        ASSERT_NE(helper->currentAnim(), nullptr);
        EXPECT_EQ(helper->currentAnim()->name(), c.current);
    }
}

TEST_F(AnimationHelperTest, EventsAndSoundsGoThroughTheBusAndTheSoundLibrary) {
    int heard = 0;
    lib::Events::Listen("sign_landed", lib::Action::Of([&heard] { ++heard; }), false);
    helper->CallOperation("SendEvent", std::string("sign_landed"));
    // Checked with no frame in between, so the event is delivered during the call.
    EXPECT_EQ(heard, 1);

    engine::GameObject::Create("Main Camera")->AddComponent<engine::AudioListener>();
    lib::Sounds::Register("thud");
    helper->CallOperation("PlaySound", std::string("thud"));
    EXPECT_TRUE(lib::Sounds::IsPlaying("thud"));
    helper->CallOperation("StopSound", std::string("thud"));
    Step();
    EXPECT_FALSE(lib::Sounds::IsPlaying("thud"));
    // This name was not registered: the call logs one line and goes on.
    helper->PlaySound("creak");
    EXPECT_EQ(wooltest::DevLogCount("Sounds: Trying to play unregistered sound 'creak'"), 1);
}

}  // namespace
