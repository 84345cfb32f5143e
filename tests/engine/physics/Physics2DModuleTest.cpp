/*
 * Steps real physics scenes and compares the callbacks that reach the objects, and their order,
 * with an expected log. MakeCollider gives each object a ContactRecorder that writes into the
 * fixture's log, and every line starts with the physics step it came in. A test sets up its
 * objects, steps, and often clears the log before the change it is about. The step count runs on
 * through such a clear, so expected numbers continue from the earlier steps.
 */
#include "engine/physics/Physics2DModule.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace wooltest {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using Log = std::vector<std::string>;

constexpr float kStep = 0.02f;  // the fixture's fixed step: one physics step per frame below

class Physics2DModuleTest : public EngineFixture {
protected:
    // The frame time equals the fixed step, so a count of frames is also a count of physics steps
    // and the step numbers in the log can be predicted.
    void PhysicsSteps(int count) { Step(count, kStep); }
    Log log;
};

TEST_F(Physics2DModuleTest, HelloABallDroppedOnTheGroundLandsAndBothSidesHearIt) {
    BoxCollider2D* ground = MakeCollider<BoxCollider2D>("Ground", 0, 0, log, /*trigger=*/false);
    ground->size = {10, 1};
    CircleCollider2D* ball = MakeCollider<CircleCollider2D>("Ball", 0, 2, log, /*trigger=*/false);
    ball->gameObject()->AddComponent<Rigidbody2D>();

    PhysicsSteps(100);

    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.02f);  // resting: ground top 0.5 + radius 0.5
    ASSERT_GE(log.size(), 4u);
    // The step of landing depends on the simulation, so it is read from the first line, and the
    // second line must carry the same one.
    const std::string firstStep = log[0].substr(0, log[0].find(' '));
    EXPECT_EQ(log[0], firstStep + " Ground hit Ball");
    EXPECT_EQ(log[1], firstStep + " Ball hit Ground");
    // The touch lines come after both hit lines, so just the part behind the step number is
    // compared.
    EXPECT_EQ(log[2].substr(log[2].find(' ')), " Ground touch Ball");

    const auto& seenByBall = ball->GetComponent<ContactRecorder>()->collisions.front();
    // Each side gets its own view of the collision: collider is the other party and otherCollider
    // is the receiver's own.
    EXPECT_EQ(seenByBall.collider.Get(), ground);
    EXPECT_EQ(seenByBall.otherCollider.Get(), ball);
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-4f);  // from the ground toward the ball
    const auto& seenByGround = ground->GetComponent<ContactRecorder>()->collisions.front();
    // The same contact with its normal turned round, since it points toward whoever receives it.
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_EQ(seenByGround.rigidbody(), ball->GetComponent<Rigidbody2D>());
}

// The tool's contact area sweeps right across two static trigger tufts, 0.35 units a step.
// Without a rigid body on the tool, no pair has one and nothing meets at all.
struct SweepCase {
    const char* name;
    bool toolHasKinematicBody;
};

class TriggerSweepTest : public Physics2DModuleTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(TriggerSweepTest, EnterStayAndExitReachBothObjectsInPairOrder) {
    CircleCollider2D* tool = MakeCollider<CircleCollider2D>("Tool", 0, 0, log);
    // The body is kinematic so that gravity leaves the tool on its line and the test alone decides
    // where it goes.
    if (GetParam().toolHasKinematicBody) tool->gameObject()->AddComponent<Rigidbody2D>()->isKinematic = true;
    MakeCollider<CircleCollider2D>("TuftA", 2, 0, log);
    MakeCollider<CircleCollider2D>("TuftB", 4, 0, log);

    // Seventeen steps: the last, at x = 5.6, is beyond both tufts and must add no line. In step
    // 10, at x = 3.15, the tool is 1.15 from TuftA and 0.85 from TuftB, so an exit and an enter
    // fall together.
    for (int i = 0; i <= 16; ++i) {
        tool->transform()->SetPosition({i * 0.35f, 0, 0});
        PhysicsSteps(1);
    }

    // Step n runs with the tool at x = 0.35 (n - 1); radii 0.5 meet below a distance of 1.
    const Log expected = {
        "4 Tool enter TuftA", "4 TuftA enter Tool",   // x 1.05
        "5 Tool stay TuftA",  "5 TuftA stay Tool",  "6 Tool stay TuftA", "6 TuftA stay Tool",
        "7 Tool stay TuftA",  "7 TuftA stay Tool",  "8 Tool stay TuftA", "8 TuftA stay Tool",
        "9 Tool stay TuftA",  "9 TuftA stay Tool",                      // x 2.8
        "10 Tool exit TuftA", "10 TuftA exit Tool",                     // x 3.15
        "10 Tool enter TuftB", "10 TuftB enter Tool",
        "11 Tool stay TuftB", "11 TuftB stay Tool", "12 Tool stay TuftB", "12 TuftB stay Tool",
        "13 Tool stay TuftB", "13 TuftB stay Tool", "14 Tool stay TuftB", "14 TuftB stay Tool",
        "15 Tool stay TuftB", "15 TuftB stay Tool",                     // x 4.9
        "16 Tool exit TuftB", "16 TuftB exit Tool",                     // x 5.25
    };
    EXPECT_EQ(log, GetParam().toolHasKinematicBody ? expected : Log{});
}

INSTANTIATE_TEST_SUITE_P(Tools, TriggerSweepTest,
                         ::testing::Values(SweepCase{"KinematicBody", true}, SweepCase{"NoBody", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DModuleTest, ADisabledColliderExitsOnceAndThenMeetsNothingUntilEnabledAgain) {
    MakeCollider<CircleCollider2D>("Tool", 0, 0, log)->gameObject()->AddComponent<Rigidbody2D>()->isKinematic = true;
    CircleCollider2D* tuft = MakeCollider<CircleCollider2D>("Tuft", 0.5f, 0, log);
    PhysicsSteps(2);
    // Drops the enter and stay lines of steps 1 and 2.
    log.clear();

    tuft->SetEnabled(false);
    PhysicsSteps(3);
    // A disabled collider's object still hears its own exit. The remaining two steps add nothing,
    // and enabling it again gives a fresh enter in step 6, not a stay.
    EXPECT_EQ(log, (Log{"3 Tool exit Tuft", "3 Tuft exit Tool"}));

    log.clear();
    tuft->SetEnabled(true);
    PhysicsSteps(1);
    EXPECT_EQ(log, (Log{"6 Tool enter Tuft", "6 Tuft enter Tool"}));
}

TEST_F(Physics2DModuleTest, ADeactivatedObjectIsLeftAndOnlyTheOtherSideHearsTheExit) {
    Kinematic(MakeCollider<CircleCollider2D>("Tool", 0, 0, log));
    CircleCollider2D* tuft = MakeCollider<CircleCollider2D>("Tuft", 0.5f, 0, log);
    PhysicsSteps(1);
    log.clear();

    // Unlike a disabled collider, a deactivated object takes its recorder out of play as well, so
    // the line "Tuft exit Tool" is missing below.
    tuft->gameObject()->SetActive(false);
    PhysicsSteps(2);
    EXPECT_EQ(log, (Log{"2 Tool exit Tuft"}));
}

// Switches another collider off when it is first touched, as a cut tuft's collider goes off.
class SwitchOffOnEnter : public engine::Component {
public:
    // Must be set before the first contact, since the callback uses it without a check.
    engine::Collider2D* victim = nullptr;
    void OnTriggerEnter2D(engine::Collider2D&) override { victim->SetEnabled(false); }
};

TEST_F(Physics2DModuleTest, ACallbackSwitchingAColliderOffDropsItsLaterEventsForGood) {
    CircleCollider2D* tool = Kinematic(MakeCollider<CircleCollider2D>("Tool", 0, 0, log));
    CircleCollider2D* first = MakeCollider<CircleCollider2D>("First", 0.3f, 0, log);
    CircleCollider2D* second = MakeCollider<CircleCollider2D>("Second", -0.3f, 0, log);
    // Added after First's recorder, and First's own enter line is still expected in the log. First
    // and Second overlap each other too, but neither has a rigid body, so they make no pair.
    first->gameObject()->AddComponent<SwitchOffOnEnter>()->victim = second;
    (void)tool;

    PhysicsSteps(3);

    // Second's enter came after First's in the same step and never arrived, so it neither
    // stays nor exits afterwards.
    const Log expected = {"1 Tool enter First", "1 First enter Tool", "2 Tool stay First", "2 First stay Tool",
                          "3 Tool stay First",  "3 First stay Tool"};
    // The tool's side of the dropped contact is silent too: it never hears that it entered Second.
    EXPECT_EQ(log, expected);
}

TEST_F(Physics2DModuleTest, DisabledComponentsHearNothing) {
    Kinematic(MakeCollider<CircleCollider2D>("Tool", 0, 0, log));
    CircleCollider2D* tuft = MakeCollider<CircleCollider2D>("Tuft", 0.5f, 0, log);
    // Only the recorder is off. The collider still takes part, so the tool's side is reported as
    // usual.
    tuft->GetComponent<ContactRecorder>()->SetEnabled(false);

    PhysicsSteps(1);

    EXPECT_EQ(log, (Log{"1 Tool enter Tuft"}));
}

TEST_F(Physics2DModuleTest, ATriggerMeetsASolidColliderToo) {
    Kinematic(MakeCollider<CircleCollider2D>("Tool", 0, 0, log));
    // The box's left side is at 0.3 and the tool reaches 0.5. One trigger in the pair is enough to
    // get trigger callbacks on both sides.
    MakeCollider<BoxCollider2D>("Head", 0.8f, 0, log, /*trigger=*/false);

    PhysicsSteps(1);

    EXPECT_EQ(log, (Log{"1 Tool enter Head", "1 Head enter Tool"}));
}

}  // namespace
}  // namespace wooltest
