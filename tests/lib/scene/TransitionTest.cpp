/*
 * Runs scene changes frame by frame against small scene files written for the test, and checks
 * which scene ends up loaded, what the history holds and in what order the events arrive. Open
 * puts the fixture in a known scene with an empty event list; a request through To or GoBack then
 * only starts the change, and Settle steps frames until it is over. The history and the
 * auto-forget setting are static state of Transition, so tests assign or clear them where a case
 * depends on their value.
 */
#include "lib/scene/Transition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Events;
using lib::Transition;
using Names = std::vector<std::string>;

// Scenes "a", "b", "c" with a curtain (0.2 s clips each way) and "bare" without one; the
// transition's events written down in order, with the scene loaded at each.
class TransitionTest : public wooltest::EngineFixture {
protected:
    // The scene files have to exist before a test opens one, since both Open and a transition find
    // scenes by name.
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"a", "b", "c"}) WriteResource(std::string("scenes/") + name + ".json", CurtainScene(name));
        WriteResource("scenes/bare.json", R"({"objects": [{"name": "Nothing here"}]})");
        Listen();
    }
    // Builds a clip with one curve of two keys. Clip("TransitionHide", 10, 0) gives the keys [0,
    // 10.000000] and [0.2, 0.000000], so the object's local y goes from 10 to 0 in 0.2 s, about 12
    // frames.
    static std::string Clip(const char* name, float from, float to) {
        return std::string(R"({"name": ")") + name + R"(", "length": 0.2, "wrapMode": "Once", "curves": [)" +
               R"({"path": "", "property": "Transform.localPosition.y", "curve": [[0, )" + std::to_string(from) +
               "], [0.2, " + std::to_string(to) + "]]}]}";
    }
    // The curtain is closed at y 0 and open at y 10: the hide clip ends where the reveal clip
    // begins. Automatic play is off, so neither clip starts just because the scene has loaded.
    static std::string CurtainScene(const char* name) {
        return std::string(R"({"objects": [{"name": "Marker )") + name + R"("}, {"name": "Curtain", "components": [)" +
               R"({"type": "Animation", "playAutomatically": false, "clips": [)" + Clip("TransitionHide", 10, 0) + ", " +
               Clip("TransitionReveal", 0, 10) + R"(]}, {"type": "Transition"}]}]})";
    }
    // Bus registrations of a scene component are dropped at each load: listen again after one.
    void Listen() {
        // Passes false as the last argument, where the ping test passes true for a scene
        // component, because the recorder has to go on hearing events after the load has replaced
        // the scene.
        for (std::string_view type : {Transition::EVENT_START, Transition::EVENT_PRE_CHANGE, Transition::EVENT_POST_CHANGE,
                                      Transition::EVENT_COMPLETE}) {
            // The entry is the type's text after its first underscore, joined to the active scene,
            // as in "start@a". A type with no underscore is kept whole, since npos + 1 wraps to 0.
            Events::Listen(type, lib::Action::Of([this, type] {
                               events.push_back(std::string(type.substr(type.find('_') + 1)) + "@" +
                                                engine::SceneManager::activeSceneName());
                           }),
                           false);
        }
    }
    void Open(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        // Thirty frames are half a second, well past the 0.2 s reveal, so the clear below leaves a
        // list with only the test's own events in it.
        Step(30);  // the first scene reveals itself too
        events.clear();
    }
    // Runs until the transition is over (or a limit of frames), returning the frames run.
    int Settle(int limit = 120) {
        int frames = 0;
        while (frames < limit) {
            // The step comes before the check, so at least one frame runs even when no transition
            // is under way, as after a direct load.
            Step();
            ++frames;
            if (!Transition::IsTransitioning()) break;
        }
        return frames;
    }
    std::string scene() const { return engine::SceneManager::activeSceneName(); }
    const std::string& log() { return lib::DevPanel::component()->messages; }
    Names events;
};

TEST_F(TransitionTest, HelloACurtainedChangeHidesLoadsAndRevealsInOrder) {
    Open("a");
    EXPECT_FALSE(Transition::IsTransitioning());
    EXPECT_FALSE(engine::GameObject::Find("Curtain")) << "the open curtain is switched off";
    Transition::To("b");
    EXPECT_TRUE(Transition::IsTransitioning());
    Settle();
    EXPECT_EQ(scene(), "b");
    // The scene names place the load between the second and third events: the old scene is still
    // active at pre_scene_change and the new one already at post_scene_change.
    EXPECT_EQ(events, (Names{"start@a", "pre_scene_change@a", "post_scene_change@b", "complete@b"}));
    EXPECT_EQ(Transition::history, (Names{"a"}));
    EXPECT_FALSE(Transition::IsTransitioning());
}

TEST_F(TransitionTest, GoingBackWalksTheHistoryAndNeverAddsToIt) {
    struct Case {
        int steps;
        std::string target;
        Names left;
    };
    // All cases start from the history {"a", "b"}, newest last. One step takes "b" and leaves "a";
    // five steps run past the start and stop at the oldest entry, leaving nothing. The scene being
    // left, "c", is not recorded.
    const Case cases[] = {
        {1, "b", {"a"}},
        {5, "a", {}},
        {0, "b", {"a"}},  // 0 counts as 1
    };
    for (const Case& c : cases) {
        Open("c");
        Transition::history = {"a", "b"};
        // "bare" is the default target and must not be reached here, because the history still has
        // entries.
        Transition::GoBack("bare", c.steps);
        Settle();
        EXPECT_EQ(scene(), c.target) << c.steps;
        EXPECT_EQ(Transition::history, c.left) << c.steps;
    }
    Open("c");
    Transition::history.clear();
    Transition::GoBack("a");
    Settle();
    EXPECT_EQ(scene(), "a") << "an empty history goes to the default";
    EXPECT_TRUE(Transition::history.empty());
}

TEST_F(TransitionTest, ASecondRequestWhileOneRunsIsIgnoredUnlessInstant) {
    Open("a");
    Transition::To("b");
    Step();
    // The refused request must leave no trace in the history either, which is why only "a" is
    // there afterwards.
    Transition::To("c");
    Settle();
    EXPECT_EQ(scene(), "b");
    EXPECT_EQ(Transition::history, (Names{"a"}));

    Transition::To("c");
    Step();
    // The third argument asks for an instant change. By now "a" and "b" were recorded by the two
    // curtained changes, and leaving this way adds no third entry.
    Transition::To("a", true, true);
    Step();
    EXPECT_EQ(scene(), "a") << "the instant request loads at once";
    EXPECT_EQ(Transition::history, (Names{"a", "b"})) << "an instant change keeps the history as it is";
    Settle();
    EXPECT_FALSE(Transition::IsTransitioning()) << "the new scene's reveal still ends the transition";
}

TEST_F(TransitionTest, AnInstantChangeDuringTheHideEndsThatTransitionForGood) {
    // Into a scene with its own curtain and into one without: either way the abandoned
    // target never loads, and the next request is taken.
    for (const char* target : {"c", "bare"}) {
        Open("a");
        Transition::To("b");
        // Five frames are about 0.08 s of the 0.2 s clip, so the request below arrives before "b"
        // has been loaded.
        Step(5);  // the hide clip is still playing
        Transition::To(target, true, true);
        Settle();
        // Gives a load still pending from the abandoned transition half a second more to show
        // itself; without these frames a late arrival of "b" would go unnoticed.
        Step(30);
        EXPECT_EQ(scene(), target) << "the hidden-away target came back";
        EXPECT_FALSE(Transition::IsTransitioning()) << target;
        Transition::history.clear();
        Transition::To("a");
        Settle();
        EXPECT_EQ(scene(), "a") << "after the instant change into " << target;
    }
}

TEST_F(TransitionTest, AGoBackIgnoredDuringATransitionLeavesTheHistoryAlone) {
    Open("a");
    // No files exist for "x" and "y"; they are only there to be compared. If GoBack took its
    // entries before finding out that a transition runs, the list would come out shorter.
    Transition::history = {"x", "y"};
    Transition::To("b");
    Step();
    Transition::GoBack("bare");
    EXPECT_EQ(Transition::history, (Names{"x", "y", "a"}));
    Settle();
    EXPECT_EQ(scene(), "b");
    EXPECT_EQ(Transition::history, (Names{"x", "y", "a"}));
}

TEST_F(TransitionTest, AMissingSceneIsRefusedWithOneLineAndLeavesNothingLocked) {
    Open("a");
    Transition::To("nowhere");
    // The refusal has to come before the transition is marked as running. Otherwise nothing would
    // ever end it, and the later request for "b" would be ignored.
    EXPECT_FALSE(Transition::IsTransitioning());
    EXPECT_NE(log().find("Transition.To(nowhere): No such scene"), std::string::npos);
    EXPECT_TRUE(Transition::history.empty());
    Step(5);
    EXPECT_TRUE(events.empty());
    Transition::To("b");
    Settle();
    EXPECT_EQ(scene(), "b");
}

TEST_F(TransitionTest, ASceneWithoutTheComponentLoadsTheTargetDirectly) {
    Open("bare");
    Transition::To("a");
    // With no component in the scene there is no curtain to wait for, so the load is done
    // directly, one line is logged and the history stays empty.
    EXPECT_NE(log().find("Transition.To(a): Misconfigured. Loading scene directly."), std::string::npos);
    Settle();
    EXPECT_EQ(scene(), "a");
    EXPECT_TRUE(Transition::history.empty());
}

TEST_F(TransitionTest, TheNewSceneCanHoldTheCurtainUntilItIsReady) {
    Open("a");
    // The fourth argument keeps the curtain closed after the load until ReadyForReveal is called.
    Transition::To("b", true, false, true);
    // Runs all 60 frames because the transition does not end. That is a second, far more than the
    // two 0.2 s clips need, so only the hold can be keeping it open.
    Settle(60);
    EXPECT_EQ(scene(), "b");
    EXPECT_TRUE(Transition::IsTransitioning()) << "held closed";
    EXPECT_EQ(events.back(), "post_scene_change@b");
    Transition::ReadyForReveal();
    Settle();
    EXPECT_FALSE(Transition::IsTransitioning());
    EXPECT_EQ(events.back(), "complete@b");

    // Ready before the new scene's first frame: the reveal starts when the curtain is due.
    Transition::To("c", true, false, true);
    while (scene() != "c") Step();
    Transition::ReadyForReveal();
    Settle();
    EXPECT_FALSE(Transition::IsTransitioning());
}

TEST_F(TransitionTest, SceneComponentsRegistrationsGoAtTheLoadUnlessAutoForgetIsOff) {
    int heard = 0;
    const lib::Action hear = lib::Action::Of([&heard] { ++heard; });
    for (bool autoForget : {true, false}) {
        Open("a");
        Transition::autoForgetEvents = autoForget;
        heard = 0;
        Events::Listen("ping", hear, true);  // as a scene component listens
        // The two passes go to different scenes, and the ping is sent only after the load. With
        // forgetting on, the count stays 0; with it off, the listener survives and counts 1.
        Transition::To(autoForget ? "b" : "c");
        Settle();
        Events::Send("ping");
        EXPECT_EQ(heard, autoForget ? 0 : 1) << autoForget;
        // Removes the registration that outlives the load when forgetting is off.
        Events::Forget("ping", hear);
        if (autoForget) Listen();
    }
}

}  // namespace
