/*
 * Checks that delayed calls and events fire on the right tick, in the right order and with the
 * right arguments. A test binds callables to local receivers, hands them to Delays with a delay in
 * game seconds, real seconds or frames, then drives the engine with Step and reads the shared
 * journal to see what ran. The number of frames run is therefore the clock of these tests. A
 * receiver must stay at one address while its call is scheduled, because the callable is bound to
 * that address.
 */
#include "lib/events/Delays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "lib/events/Events.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Delays;
using lib::VoidCallback;

// Receivers whose operations note each call, with its argument, in one journal.
struct Receiver {
    // Points at the fixture's journal, which outlives the receivers local to a test body.
    std::vector<std::string>* journal;
    std::string name;
    void Void() { journal->push_back(name); }
    void Objects(const std::any& a, const std::any& b) {
        // any_cast needs the exact stored type, so the arguments must be a std::string and an int;
        // a string literal held as const char* would throw.
        journal->push_back(name + " " + std::any_cast<std::string>(a) + std::to_string(std::any_cast<int>(b)));
    }
    void Bool(bool v) { journal->push_back(name + (v ? " true" : " false")); }
    void Int(int v) { journal->push_back(name + " " + std::to_string(v)); }
    void Float(float v) { journal->push_back(name + " " + std::to_string(v)); }
    void String(const std::string& v) { journal->push_back(name + " " + v); }
    // Builds a new callable each time, so a test that forgets r.callback() relies on matching by
    // receiver and operation, not on the same callable object.
    VoidCallback callback() { return VoidCallback::Of(this, &Receiver::Void, "Void"); }
};

class DelaysTest : public wooltest::EngineFixture {
protected:
    Receiver Make(std::string name) { return Receiver{&journal, std::move(name)}; }
    // Runs frames until the journal grows; returns the number of frames run (0: never, within the limit).
    int FramesUntilCalled(int limit = 600) {
        // Compares sizes rather than testing for empty, so the helper also works when earlier
        // calls are already in the journal.
        const std::size_t before = journal.size();
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (journal.size() > before) return frame;
        }
        return 0;
    }
    std::vector<std::string> journal;
};

TEST_F(DelaysTest, HelloACallComesAfterItsDelayOfGameTime) {
    Receiver hello = Make("hello");
    Step();
    Delays::Invoke(hello.callback(), 0.51f);
    // At 60 frames a second 0.51 s is 30.6 frames, so the call falls on frame 31.
    EXPECT_EQ(FramesUntilCalled(), 31);  // the first tick at or past 0.51 s
    EXPECT_EQ(journal, std::vector<std::string>{"hello"});
    // A further second of frames shows that the call is not repeated.
    Step(60);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(DelaysTest, CallsDueInTheSameTickFireInSchedulingOrder) {
    Receiver slow = Make("0.3");
    Receiver quick = Make("0.1");
    Step();
    Delays::Invoke(slow.callback(), 0.3f);
    Delays::Invoke(quick.callback(), 0.1f);
    // Steps of 1/60 s would fire the 0.1 s call first; a single step of 0.33 s passes both delays
    // at once, which leaves scheduling order to decide.
    Step(1, 0.33f);  // one long frame makes both due
    EXPECT_EQ(journal, (std::vector<std::string>{"0.3", "0.1"}));
}

struct FrameCase {
    float delay;
    int expectedFrames;
};

// Adds the parameter to DelaysTest, so the parameterised test keeps the journal, Make and
// FramesUntilCalled.
class DelaysFrameTest : public DelaysTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DelaysFrameTest, FrameDelaysCountTicksFromTheLastTick) {
    Receiver r = Make("r");
    Step();
    Delays::Invoke(r.callback(), GetParam().delay, true);
    EXPECT_EQ(FramesUntilCalled(), GetParam().expectedFrames);
}

// Fractions are cut off and the least wait is one tick: 10.7 gives 10, while 0.9 and 0 both give
// 1.
INSTANTIATE_TEST_SUITE_P(Delays, DelaysFrameTest,
                         ::testing::Values(FrameCase{3.0f, 3}, FrameCase{0.9f, 1}, FrameCase{0.0f, 1},
                                           FrameCase{1.0f, 1}, FrameCase{10.7f, 10}));

TEST_F(DelaysTest, AZeroGameTimeDelayGivesTheNextTickAndNothingRunsInsideScheduling) {
    Receiver r = Make("r");
    Delays::Invoke(r.callback(), 0.0f);
    // Checked before the first Step: a zero delay must not run the callable inside Invoke itself.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(FramesUntilCalled(), 1);
}

TEST_F(DelaysTest, ASceneChangeDropsCallsUnlessAskedToKeepThem) {
    Receiver dropped = Make("dropped");
    Receiver kept = Make("kept");
    Delays::Invoke(dropped.callback(), 3.0f, true);
    // The fourth argument, false here, is what keeps this call over a scene change; the call above
    // leaves it at its default and is dropped.
    Delays::Invoke(kept.callback(), 3.0f, true, false);
    // Sending the event by hand is enough to trigger the clean-up, so no scene has to be loaded.
    lib::Events::Send(lib::Events::EVENT_SCENE_CHANGED);
    Step(5);
    EXPECT_EQ(journal, std::vector<std::string>{"kept"});
}

TEST_F(DelaysTest, PausedTimeDoesNotCountForAnyKindOfDelay) {
    Receiver frames = Make("frames");
    Receiver game = Make("game");
    Receiver real = Make("real");
    Step();
    Delays::Invoke(frames.callback(), 7.0f, true);
    Delays::Invoke(game.callback(), 0.09f);
    // The third argument picks frames, the fourth the clean-up on a scene change and the fifth
    // real time, so this is 0.09 s of real time.
    Delays::Invoke(real.callback(), 0.09f, false, true, true);
    Step(2);
    Delays::PauseAll();
    Step(10);
    EXPECT_TRUE(journal.empty());
    Delays::ResumeAll();
    // Two frames used 0.033 s of each 0.09 s. Three more would give 0.05 s, still short of the
    // 0.057 s left, and the fourth gives 0.067 s.
    Step(4);  // 0.057 s were left of both time delays when paused
    EXPECT_EQ(journal, (std::vector<std::string>{"game", "real"}));
    Step();  // and 5 ticks of the frame delay
    EXPECT_EQ(journal, (std::vector<std::string>{"game", "real", "frames"}));
}

TEST_F(DelaysTest, CallsScheduledAfterPauseAllAreNotPaused) {
    Receiver r = Make("r");
    // The pause applies to the calls known at this moment and is not a lasting state, so the call
    // below runs without ResumeAll.
    Delays::PauseAll();
    Delays::Invoke(r.callback(), 1.0f, true);
    EXPECT_EQ(FramesUntilCalled(), 1);
}

TEST_F(DelaysTest, ForgetRemovesEveryRecordOfTheCallable) {
    Receiver r = Make("r");
    Receiver other = Make("other");
    Delays::Invoke(r.callback(), 1.0f, true);
    Delays::Invoke(r.callback(), 0.5f);
    Delays::Invoke(r.callback(), 2.0f, false, true, true);
    Delays::Invoke(other.callback(), 2.0f, true);
    Delays::Forget(r.callback());
    // 200 frames are about 3.3 s, past the longest forgotten delay of 2 s, so a record left behind
    // would show up in the journal.
    Step(200);
    EXPECT_EQ(journal, std::vector<std::string>{"other"});
}

TEST_F(DelaysTest, GameTimeStandsStillAtTimeScaleZeroButRealTimeRuns) {
    Receiver game = Make("game");
    Receiver real = Make("real");
    engine::Time::SetTimeScale(0.0f);
    Step();
    Delays::Invoke(game.callback(), 0.1f);
    Delays::Invoke(real.callback(), 0.1f, false, true, true);
    // One second of real time passes while game time gains nothing, so the 0.1 s game delay must
    // still be whole afterwards.
    Step(60);
    EXPECT_EQ(journal, std::vector<std::string>{"real"});
    engine::Time::SetTimeScale(1.0f);
    // 0.1 s is 6 frames; the seventh leaves room for rounding in the summed frame times.
    Step(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"real", "game"}));
}

struct Repeater {
    int calls = 0;
    void Again() {
        ++calls;
        // Schedules from inside its own call. The new record has to wait for the next tick even at
        // zero delay, or a single tick would never end.
        lib::Delays::Invoke(VoidCallback::Of(this, &Repeater::Again, "Again"), 0.0f);
    }
};

TEST_F(DelaysTest, ACallThatSchedulesItselfAgainRunsOncePerTick) {
    Repeater repeater;
    Delays::Invoke(VoidCallback::Of(&repeater, &Repeater::Again, "Again"), 0.0f);
    Step(5);
    EXPECT_EQ(repeater.calls, 5);
}

TEST_F(DelaysTest, EveryCallableKindGetsItsStoredArgument) {
    Receiver r = Make("r");
    // The five calls share a delay of one frame, so they fire in one Step and the journal shows
    // them in scheduling order.
    Delays::Invoke(lib::ObjectsCallback::Of(&r, &Receiver::Objects, "Objects"), std::string("x"), 4, 1.0f, true);
    Delays::Invoke(lib::BoolCallback::Of(&r, &Receiver::Bool, "Bool"), true, 1.0f, true);
    Delays::Invoke(lib::IntCallback::Of(&r, &Receiver::Int, "Int"), 42, 1.0f, true);
    Delays::Invoke(lib::FloatCallback::Of(&r, &Receiver::Float, "Float"), 0.5f, 1.0f, true);
    Delays::Invoke(lib::StringCallback::Of(&r, &Receiver::String, "String"), std::string("wool"), 1.0f, true);
    Step();
    // std::to_string prints a float with six decimals, hence 0.500000.
    EXPECT_EQ(journal, (std::vector<std::string>{"r x4", "r true", "r 42", "r 0.500000", "r wool"}));
}

TEST_F(DelaysTest, EventsAreSentWhenDueAndCanBeForgottenByType) {
    lib::Events::Listen("bell", lib::Action::Of([this] { journal.push_back("bell"); }), false);
    Delays::SendEvent("bell", 2.0f, true);
    Delays::SendEvent("bell", 4.0f, true);
    // Reaches the first event, due at tick 2, but not the second at tick 4, which ForgetEvent then
    // removes.
    Step(2);
    EXPECT_EQ(journal, std::vector<std::string>{"bell"});
    Delays::ForgetEvent("bell");
    Delays::ForgetEvent("");
    Step(5);
    EXPECT_EQ(journal, std::vector<std::string>{"bell"});
}

TEST_F(DelaysTest, ACallDueInThisTickCannotBeForgottenByAnEarlierOne) {
    Receiver victim = Make("victim");
    // Scheduled first, so it runs before the victim in the same tick. The victim is still called,
    // so the set of calls due must be settled before the first of them runs.
    const VoidCallback forgetter = VoidCallback::Of([&victim] { Delays::Forget(victim.callback()); });
    Delays::Invoke(forgetter, 1.0f, true);
    Delays::Invoke(victim.callback(), 1.0f, true);
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"victim"});
}

TEST_F(DelaysTest, ForgettingTheBusTicksStopsTheDelays) {
    Receiver r = Make("r");
    Delays::Invoke(r.callback(), 1.0f, true);
    // Delays gets its ticks as a listener of the update event, so dropping that event's listeners
    // cuts it off. The record is neither run nor removed, which is why Scheduled still holds one.
    lib::Events::ForceForgetAll(lib::Events::EVENT_UPDATE);
    Step(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Delays::Scheduled().size(), 1u);
}

}  // namespace
