/*
 * Checks how routines owned by a component start, wait, nest and end, by stepping the engine frame
 * by frame. Host's routines add a word to its log as they pass their waits, so the log tells how
 * far each has got. Changing the time scale between steps separates game time from real time. Step
 * counts rest on 60 frames a second, and the last test also asks the engine how long it could
 * sleep.
 */
#include "engine/routines/Routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

using engine::Routine;

class Host : public engine::Component {
public:
    std::vector<std::string> log;

    Routine Waits(float game, float real) {
        log.push_back("start");
        co_await engine::WaitForSeconds{game};
        log.push_back("game");
        co_await engine::WaitForSecondsRealtime{real};
        log.push_back("real");
    }
    Routine Child() {
        co_await engine::WaitForNextFrame{};
        log.push_back("child");
    }
    Routine Parent() {
        // The parent resumes in the same frame in which the child finishes, with no extra frame
        // between them.
        co_await Child();
        log.push_back("parent");
        co_await engine::WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
    }
    void Ring() { log.push_back("ring"); }
    Routine Forever() {
        while (true) {
            // The wait hands control back on each pass; without it the loop would never return to
            // the caller. The routine has no end of its own, so it must be stopped from outside.
            co_await engine::WaitForNextFrame{};
            log.push_back("tick");
        }
    }
};

// Registers the operation under the name that Invoke looks up in the timer test.
REGISTER_COMPONENT(Host) { d.Operation("Ring", &Host::Ring); }

class RoutineTest : public wooltest::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        // The base set-up comes first, as the object is created in the engine it prepares.
        EngineFixture::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, HelloRoutineRunsAtOnceUntilItsFirstWait) {
    host->StartRoutine(host->Waits(0.5f, 0.5f));
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));
}

TEST_F(RoutineTest, GameSecondsStopWithTimeScaleZeroRealSecondsDoNot) {
    host->StartRoutine(host->Waits(0.5f, 0.5f));
    engine::Time::SetTimeScale(0.0f);
    Step(120);  // two real seconds, no game time
    EXPECT_EQ(host->log.size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    // 29 frames are 29 / 60 = 0.483 s; the two after them make 0.517 s, past the half second.
    Step(29);
    EXPECT_EQ(host->log.size(), 1u) << "0.48 s of game time is not enough";
    Step(2);
    ASSERT_EQ(host->log.size(), 2u);
    engine::Time::SetTimeScale(0.0f);
    // 25 frames are 0.417 s, short of the real wait even if it began a frame earlier; ten more
    // bring it to at least 0.583 s.
    Step(25);
    EXPECT_EQ(host->log.size(), 2u);
    Step(10);
    EXPECT_EQ(host->log.back(), "real") << "real time runs on at time scale 0";
}

TEST_F(RoutineTest, NestedRoutineAndEndOfFrame) {
    host->StartRoutine(host->Parent());
    // Parent waits on its child before logging, so starting it leaves no trace.
    EXPECT_TRUE(host->log.empty());
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"child", "parent", "end of frame 1"}));
}

TEST_F(RoutineTest, StoppedAndDeactivatedRoutinesEnd) {
    auto handle = host->StartRoutine(host->Forever());
    Step(2);
    EXPECT_EQ(host->log.size(), 2u);
    host->StopRoutine(handle);
    Step(2);
    EXPECT_EQ(host->log.size(), 2u);

    host->StartRoutine(host->Forever());
    host->gameObject()->SetActive(false);
    // Active again, a routine that had merely paused would go on ticking; the unchanged log shows
    // that it ended.
    host->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(host->log.size(), 2u) << "deactivation ends the object's routines";

    host->StartRoutine(host->Forever());
    engine::Object::Destroy(host->gameObject());
    // The host goes with its object, so from here the scheduler's count is checked and not the
    // host's log.
    Step(3);
    EXPECT_EQ(engine().routines().Count(), 0) << "routines end with their component";
}

TEST_F(RoutineTest, RoutineOnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    EXPECT_TRUE(console_.Contains("inactive"));
}

}  // namespace

namespace {

// A program at rest sleeps until the first timer: routines waiting for game seconds (at the
// time scale in force, none at scale 0), for real seconds, or for the next frame (at once),
// and invocations by name.
TEST_F(RoutineTest, TheEngineKnowsWhenTheNextTimerFallsDue) {
    EXPECT_TRUE(std::isinf(engine().SecondsToNextTimer())) << "nothing is scheduled";
    host->StartRoutine(host->Waits(0.5f, 0.25f));
    struct Case {
        const char* name;
        float timeScale;
        double seconds;
    };
    // The answer is in real seconds: 0.5 s of game time at half speed takes 0.5 / 0.5 = 1 s, and
    // at scale 0 it never comes. The 0.25 s real wait does not count yet, because the routine has
    // not reached it. No step runs between cases, so the full half second remains.
    for (const Case& c : {Case{"game seconds", 1.0f, 0.5}, Case{"game seconds at half speed", 0.5f, 1.0},
                          Case{"game seconds at time scale 0", 0.0f, INFINITY}}) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        EXPECT_DOUBLE_EQ(engine().SecondsToNextTimer(), c.seconds);
    }
    engine::Time::SetTimeScale(1.0f);
    host->Invoke("Ring", 0.2f);  // cancelled before it falls due
    EXPECT_NEAR(engine().SecondsToNextTimer(), 0.2, 1e-6) << "the invocation comes first";
    host->CancelInvoke();
    Step(31);  // past the game seconds: the routine now waits 0.25 s of real time from then
    ASSERT_EQ(host->log.back(), "game");
    // A range, since the frame in which the real wait began is not pinned down: one frame later,
    // 0.25 - 1 / 60 = 0.233 s would remain.
    EXPECT_GT(engine().SecondsToNextTimer(), 0.2);
    EXPECT_LE(engine().SecondsToNextTimer(), 0.25);
    host->StartRoutine(host->Forever());
    EXPECT_EQ(engine().SecondsToNextTimer(), 0.0) << "a routine waiting for the next frame";
}

}  // namespace
