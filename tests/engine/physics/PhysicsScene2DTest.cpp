/*
 * Checks how the 2D physics scene moves bodies, places collider shapes, and decides which body
 * carries which collider. Tests build game objects, advance the engine one fixed step per frame,
 * and then read transforms, body counts or contact logs. Shapes are tested from outside by
 * ProbeTouches, which drops a tiny trigger at a point and sees whether it meets anything; this
 * costs a physics step, so moving objects advance during a probe. Several tests let the scene
 * settle before they change something, because they are about state that is kept from step to
 * step.
 */
#include "engine/physics/PhysicsScene2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/support/EngineFixture.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace wooltest {
namespace {

using namespace engine;
using Log = std::vector<std::string>;

constexpr float kStep = 0.02f;  // the fixture's fixed step: one physics step per frame below

class PhysicsScene2DTest : public EngineFixture {
protected:
    // Frame time equals the fixed step here, so the count is both frames and physics steps.
    void PhysicsSteps(int count) { Step(count, kStep); }
    // Whether a small trigger probe at (x, y) overlaps anything after one step.
    bool ProbeTouches(float x, float y) {
        // The recorder on the probe holds a pointer to this local log, so the probe has to be
        // destroyed before the function returns. A separate log also keeps probe contacts out of
        // the test's own.
        Log probeLog;
        // Kinematic, so that it has the rigid body a trigger contact needs and yet does not fall
        // during the step.
        CircleCollider2D* probe = Kinematic(MakeCollider<CircleCollider2D>("Probe", x, y, probeLog));
        // The radius adds 0.05 to the reach, so test points must lie further than that from an
        // edge to count as outside.
        probe->radius = 0.05f;
        PhysicsSteps(1);
        Object::DestroyImmediate(probe->gameObject());
        return !probeLog.empty();
    }
    Log log;
};

TEST_F(PhysicsScene2DTest, HelloAFallingBodyFollowsBox2DsIntegration) {
    GameObject* stone = GameObject::Create("Stone");
    stone->AddComponent<CircleCollider2D>();
    stone->AddComponent<Rigidbody2D>();

    PhysicsSteps(10);

    // Semi-implicit Euler: after n steps y = -g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(stone->transform()->position().y, -9.81f * kStep * kStep * 55.0f, 1e-4f);
    // Velocity grows evenly, by 9.81 * 0.02 a step, to 1.962 downwards after ten. The height sums
    // those growing speeds, with 10 * 11 / 2 = 55, to about -0.216.
    EXPECT_NEAR(stone->GetComponent<Rigidbody2D>()->velocity().y, -9.81f * kStep * 10.0f, 1e-4f);
}

struct BodyCase {
    const char* name;
    // Runs on the newly added rigid body, before the first physics step.
    std::function<void(Rigidbody2D&)> setUp;
    // The body starts at the origin, so this is its position as well as the distance it moved.
    Vector2 expectedAfterTenSteps;
};

class BodySettingsTest : public PhysicsScene2DTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodySettingsTest, MoveAsTheirSettingsSay) {
    GameObject* o = GameObject::Create("Body");
    o->AddComponent<CircleCollider2D>();
    GetParam().setUp(*o->AddComponent<Rigidbody2D>());

    PhysicsSteps(10);

    EXPECT_NEAR(o->transform()->position().x, GetParam().expectedAfterTenSteps.x, 1e-4f);
    EXPECT_NEAR(o->transform()->position().y, GetParam().expectedAfterTenSteps.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BodySettingsTest,
    ::testing::Values(BodyCase{"KinematicIgnoresGravity", [](Rigidbody2D& b) { b.isKinematic = true; }, {0, 0}},
                      BodyCase{"NoGravityScale", [](Rigidbody2D& b) { b.gravityScale = 0; }, {0, 0}},
                      BodyCase{"HalfGravity", [](Rigidbody2D& b) { b.gravityScale = 0.5f; },
                               {0, -0.5f * 9.81f * kStep * kStep * 55.0f}},
                      BodyCase{"KinematicVelocity",
                               [](Rigidbody2D& b) {
                                   b.isKinematic = true;
                                   b.SetVelocity({1, 0});
                               },
                               {10 * kStep, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene2DTest, ABodyMovedThroughItsTransformCarriesOnFromThere) {
    GameObject* stone = GameObject::Create("Stone");
    stone->AddComponent<CircleCollider2D>();
    stone->AddComponent<Rigidbody2D>()->gravityScale = 0;
    stone->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    PhysicsSteps(5);

    // Written between steps, the transform becomes the body's new starting point, while the
    // velocity of 1 is kept: five steps of 0.02 lead from -3 to -2.9.
    stone->transform()->SetPosition({-3, 2, 7});
    PhysicsSteps(5);

    EXPECT_NEAR(stone->transform()->position().x, -3 + 5 * kStep, 1e-4f);
    EXPECT_NEAR(stone->transform()->position().y, 2, 1e-4f);
    EXPECT_EQ(stone->transform()->position().z, 7);  // depth is ours, not the physics'
}

TEST_F(PhysicsScene2DTest, FixedAngleKeepsABoxLandingOnACornerUpright) {
    for (bool fixedAngle : {false, true}) {
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<BoxCollider2D>();
        GameObject* box = GameObject::Create("Box");
        // The unit box spans 0.4 to 1.4 and the ground ends at 0.5, so they meet along a strip 0.1
        // wide. The box's centre lies beyond the ground's edge, and the landing tips it over
        // unless its angle is fixed.
        box->transform()->SetPosition({0.9f, 1.5f, 0});
        box->AddComponent<BoxCollider2D>();
        box->AddComponent<Rigidbody2D>()->fixedAngle = fixedAngle;

        PhysicsSteps(30);

        const float turned = Quaternion::Angle(box->transform()->rotation(), Quaternion::Identity());
        // A fixed angle must leave the rotation exactly as it was, so no tolerance is given; the
        // free box has to turn clearly, by more than 5 degrees.
        if (fixedAngle) {
            EXPECT_EQ(turned, 0.0f);
        } else {
            EXPECT_GT(turned, 5.0f);
        }
        // Both go before the next pass, which builds its own pair in the same place.
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(box);
    }
}

TEST_F(PhysicsScene2DTest, ASharedMaterialFromTheResourcesMakesABallBounce) {
    WriteResource("resources/Physics/Bouncy.physicsmaterial", R"({"friction": 0.2, "bounciness": 1})");
    // The resource name leaves out both the resources folder and the file's extension.
    auto bouncy = Resources::Load<PhysicsMaterial2D>("Physics/Bouncy");
    ASSERT_TRUE(bouncy);
    EXPECT_EQ(bouncy->friction, 0.2f);

    float highestAfterLanding[2] = {0, 0};
    // The first pass drops the ball without the material and serves as the comparison for the
    // second.
    for (int bounce = 0; bounce < 2; ++bounce) {
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<BoxCollider2D>()->size = {10, 1};
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 3, 0});
        CircleCollider2D* circle = ball->AddComponent<CircleCollider2D>();
        if (bounce) circle->sharedMaterial = bouncy;
        ball->AddComponent<Rigidbody2D>();
        PhysicsSteps(45);  // about where it lands
        // The fall of 2 units takes about 0.64 s, or 32 steps, so the first landing is already
        // past. The next 40 steps are sampled for the highest point.
        for (int i = 0; i < 40; ++i) {
            PhysicsSteps(1);
            highestAfterLanding[bounce] = std::max(highestAfterLanding[bounce], ball->transform()->position().y);
        }
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(ball);
    }
    // The ground's top is at 0.5 and the ball's radius is 0.5, so it rests at 1.0. Staying under
    // 1.1 means hardly any bounce, while passing 2.0 means regaining more than half of the 2 unit
    // drop.
    EXPECT_LT(highestAfterLanding[0], 1.1f);
    EXPECT_GT(highestAfterLanding[1], 2.0f);
}

TEST_F(PhysicsScene2DTest, AMaterialFileThatIsNotAnObjectLoadsAsNothingWithOneLine) {
    // Valid JSON, but a list where the material needs an object with named fields.
    WriteResource("resources/Physics/Broken.physicsmaterial", R"([1, 2])");
    EXPECT_FALSE(Resources::Load<PhysicsMaterial2D>("Physics/Broken"));
    EXPECT_EQ(console_.Count("Broken.physicsmaterial"), 1);
}

// Sizes and offsets follow the object's world placement: each case places a collider, then
// probes one point that must be inside it and one that must be outside.
struct PlacementCase {
    const char* name;
    std::function<void(GameObject&)> place;
    Vector2 inside, outside;
};

class ColliderPlacementTest : public PhysicsScene2DTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ColliderPlacementTest, ShapesFollowPositionRotationAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent stays at the origin unless a case changes it, so a case can test inherited scale
    // as well as the object's own placement.
    GameObject* o = GameObject::Create("Shape", parent->transform());
    GetParam().place(*o);
    // The shapes are solid and have no rigid body; the probe supplies both the trigger and the
    // body that a contact needs.
    EXPECT_TRUE(ProbeTouches(GetParam().inside.x, GetParam().inside.y));
    EXPECT_FALSE(ProbeTouches(GetParam().outside.x, GetParam().outside.y));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderPlacementTest,
    ::testing::Values(
        PlacementCase{"CircleScaledByItsParent",
                      [](GameObject& o) {
                          // The probe at 1.7 reaches in to 1.65, still outside the scaled radius
                          // of 1.5.
                          o.transform()->parent()->SetLocalScale({3, 3, 1});
                          o.AddComponent<CircleCollider2D>();  // radius 0.5 -> 1.5
                      },
                      {1.4f, 0}, {1.7f, 0}},
        PlacementCase{"BoxOffsetTurnedWithItsObject",
                      [](GameObject& o) {
                          // The outside point (2, 0) is where the box would be if its offset
                          // ignored the rotation.
                          o.transform()->SetRotation(Quaternion::Euler(0, 0, 90));
                          o.AddComponent<BoxCollider2D>()->offset = {2, 0};  // lands at (0, 2)
                      },
                      {0, 2}, {2, 0}},
        PlacementCase{"BoxStretched",
                      [](GameObject& o) {
                          // The unit box becomes 4 by 1, so it reaches 2 across and 0.5 up. The
                          // point at 1.8 is inside, and the probe at height 0.7 reaches down to
                          // just 0.65.
                          o.transform()->SetLocalScale({4, 1, 1});
                          o.AddComponent<BoxCollider2D>();
                      },
                      {1.8f, 0}, {0, 0.7f}},
        PlacementCase{"ConcavePolygonLeavesItsNotchEmpty",
                      [](GameObject& o) {
                          // An L: the square (0..2, 0..2) without its top-right quarter.
                          o.AddComponent<PolygonCollider2D>()->paths = {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};
                      },
                      {0.5f, 1.5f}, {1.6f, 1.6f}},
        PlacementCase{"EdgeAlongItsPoints",
                      [](GameObject& o) {
                          // Raised by 1, the edge runs from (-1, 1) to (1, 1) and up to (1, 3).
                          // The point (1, 2) is on the upright part; (0, 2) is a full unit from
                          // both parts.
                          o.transform()->SetPosition({0, 1, 0});
                          o.AddComponent<EdgeCollider2D>()->points = {{-1, 0}, {1, 0}, {1, 2}};
                      },
                      {1, 2}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bad sizes: one console line, the collider is broken, and it works once given a good size.
struct BadSizeCase {
    const char* name;
    // Returns the collider with its bad size already set, so the first step meets it in that
    // state.
    std::function<Collider2D*(GameObject&)> make;
    // Receives the same collider after the failed steps, so a case shows recovery in place and not
    // a replacement.
    std::function<void(Collider2D&)> repair;
};

class BadSizeTest : public PhysicsScene2DTest, public ::testing::WithParamInterface<BadSizeCase> {};

TEST_P(BadSizeTest, SaysSoOnceAndStaysBroken) {
    // Sits at the origin, where the broken collider would be met if it had a shape, so the empty
    // log below means something.
    Kinematic(MakeCollider<CircleCollider2D>("Tool", 0, 0, log));
    GameObject* o = GameObject::Create("Broken");
    Collider2D* collider = GetParam().make(*o);

    // Three steps with one console line between them show that the message is not repeated at each
    // step.
    PhysicsSteps(3);

    EXPECT_EQ(console_.Count("the collider is broken"), 1) << console_.All();
    EXPECT_EQ(console_.Count("Broken"), 1);
    EXPECT_TRUE(log.empty());

    GetParam().repair(*collider);
    PhysicsSteps(1);
    // Three steps came before the repair, so the contact is tagged with step 4. The repaired
    // object has no recorder, which is why the tool's line stands alone.
    EXPECT_EQ(log, (Log{"4 Tool enter Broken"}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BadSizeTest,
    ::testing::Values(
        BadSizeCase{"ZeroRadius", [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<CircleCollider2D>(); c->radius = 0; return c; },
                    [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 0.5f; }},
        BadSizeCase{"NegativeRadius", [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<CircleCollider2D>(); c->radius = -1; return c; },
                    [](Collider2D& c) { static_cast<CircleCollider2D&>(c).radius = 0.5f; }},
        BadSizeCase{"FlatBox", [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<BoxCollider2D>(); c->size = {1, 0}; return c; },
                    [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {1, 1}; }},
        BadSizeCase{"NegativeBox", [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<BoxCollider2D>(); c->size = {-1, 1}; return c; },
                    [](Collider2D& c) { static_cast<BoxCollider2D&>(c).size = {1, 1}; }},
        BadSizeCase{"ScaledToNothing",
                    [](GameObject& o) -> Collider2D* {
                        // The radius itself is good here; it is the world size that comes to zero,
                        // so the repair goes through the transform.
                        o.transform()->SetLocalScale({0, 0, 1});
                        return o.AddComponent<CircleCollider2D>();
                    },
                    [](Collider2D& c) { c.transform()->SetLocalScale({1, 1, 1}); }},
        BadSizeCase{"PolygonOfTwoPoints",
                    [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<PolygonCollider2D>(); c->paths = {{{0, 0}, {1, 0}}}; return c; },
                    [](Collider2D& c) { static_cast<PolygonCollider2D&>(c).paths = {{{0, 0}, {1, 0}, {0, 1}}}; }},
        BadSizeCase{"EdgeOfOnePoint",
                    [](GameObject& o) -> Collider2D* { auto* c = o.AddComponent<EdgeCollider2D>(); c->points = {{0, 0}}; return c; },
                    [](Collider2D& c) { static_cast<EdgeCollider2D&>(c).points = {{0, -1}, {0, 1}}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A static trigger is kept out of Box2D's own pairing; a moving body still finds it where it
// is now, at its size now, whether its transform or its own fields changed while it rested.
TEST_F(PhysicsScene2DTest, AStaticTriggerIsMetWhereItWasMovedAndAtTheSizeItGrewTo) {
    // Without a rigid body this is a static trigger. The probes before each change also give it
    // steps in which to come to rest.
    GameObject* wool = GameObject::Create("Wool");
    wool->AddComponent<CircleCollider2D>()->isTrigger = true;  // radius 0.5
    EXPECT_TRUE(ProbeTouches(0.4f, 0));

    wool->transform()->SetPosition({3, 0, 0});
    EXPECT_FALSE(ProbeTouches(0.4f, 0));
    EXPECT_TRUE(ProbeTouches(3.4f, 0));

    wool->transform()->SetLocalScale({3, 3, 1});  // radius 1.5
    // The reach is now 3 + 1.5 = 4.5, so 4.4 is inside, and the probe at 4.7 reaches in to 4.65
    // and misses.
    EXPECT_TRUE(ProbeTouches(4.4f, 0));
    EXPECT_FALSE(ProbeTouches(4.7f, 0));

    auto* circle = wool->GetComponent<CircleCollider2D>();
    circle->radius = 1.0f;  // 3 after scale
    // The circle now reaches 3 + 3 = 6. The miss at 8.9 is the starting point for the offset
    // change that follows.
    EXPECT_TRUE(ProbeTouches(5.9f, 0));
    EXPECT_FALSE(ProbeTouches(8.9f, 0));
    // The offset is scaled too: 1 * 3 moves the centre from 3 to 6, and the radius of 3 then
    // reaches 9.
    circle->offset = {1, 0};  // its centre 3 further on
    EXPECT_TRUE(ProbeTouches(8.9f, 0));
}

// A parked trigger of corners is met where its corners lie once its object is turned.
struct TurnedTriggerCase {
    const char* name;
    std::function<void(GameObject&)> addTrigger;
    float turnDegrees;
    Vector2 met, missed;  // probe places: the first touches the trigger only after the turn, the second only before
};

class TurnedTriggerTest : public PhysicsScene2DTest, public ::testing::WithParamInterface<TurnedTriggerCase> {};

TEST_P(TurnedTriggerTest, IsMetWhereItsCornersLieNow) {
    GameObject* trigger = GameObject::Create("Trigger");
    GetParam().addTrigger(*trigger);
    const Vector2 met = GetParam().met, missed = GetParam().missed;
    // Probing before the turn shows that the two points really change sides, and lets the trigger
    // be taken in at its old angle first.
    EXPECT_FALSE(ProbeTouches(met.x, met.y));
    EXPECT_TRUE(ProbeTouches(missed.x, missed.y));

    trigger->transform()->SetRotation(Quaternion::Euler(0, 0, GetParam().turnDegrees));

    EXPECT_TRUE(ProbeTouches(met.x, met.y));
    EXPECT_FALSE(ProbeTouches(missed.x, missed.y));
}

INSTANTIATE_TEST_SUITE_P(
    Parked, TurnedTriggerTest,
    ::testing::Values(
        // A 2 x 2 box turned 45 degrees reaches 1.41 along the axes and no longer fills its old corners.
        TurnedTriggerCase{"BoxTurnedIntoADiamond",
                          [](GameObject& o) {
                              auto* box = o.AddComponent<BoxCollider2D>();
                              // Turned, it covers the points whose distances along the two axes
                              // add up to at most 1.41. The corner point adds up to 1.8 and falls
                              // outside, while (1.3, 0) was 0.3 beyond the old side at 1.
                              box->size = {2, 2};
                              box->isTrigger = true;
                          },
                          45, {1.3f, 0}, {0.9f, 0.9f}},
        // A level edge from -1 to 1 turned upright.
        TurnedTriggerCase{"EdgeTurnedUpright",
                          [](GameObject& o) {
                              auto* edge = o.AddComponent<EdgeCollider2D>();
                              // An edge is a bare line, so after the quarter turn a probe at (0.9,
                              // 0) has nothing near it.
                              edge->points = {{-1, 0}, {1, 0}};
                              edge->isTrigger = true;
                          },
                          90, {0, 0.9f}, {0.9f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A static trigger turned solid, or given a rigid body, takes part in Box2D again, where it
// was moved while it was parked; turned back, it is met as a trigger again.
TEST_F(PhysicsScene2DTest, AStaticTriggerTurnedSolidHoldsUpABallAndTurnedBackLetsItThrough) {
    GameObject* floor = GameObject::Create("Floor");
    auto* box = floor->AddComponent<BoxCollider2D>();
    box->size = {10, 1};
    box->isTrigger = true;
    // A step as a static trigger comes first, so that the move and the switch to solid happen to
    // one already parked.
    PhysicsSteps(1);
    floor->transform()->SetPosition({0, -1, 0});
    PhysicsSteps(1);
    box->isTrigger = false;
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 1, 0});
    ball->AddComponent<CircleCollider2D>();  // radius 0.5
    ball->AddComponent<Rigidbody2D>();

    // The ball falls 1 unit in about 0.45 s, or 23 steps; the rest of the 60 let it settle.
    PhysicsSteps(60);
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 0.02f);  // resting on the floor's top at -0.5

    box->isTrigger = true;
    // Probed at x = 4, well away from the ball at 0 but within the floor's half width of 5, so the
    // contact can come from the floor alone.
    EXPECT_TRUE(ProbeTouches(4, -1));
    // From rest, 0.6 s of falling covers about 1.8 units, well past the limit of -1.
    PhysicsSteps(30);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(PhysicsScene2DTest, AStaticTriggerGivenARigidBodyFalls) {
    GameObject* wool = GameObject::Create("Wool");
    wool->AddComponent<CircleCollider2D>()->isTrigger = true;
    // Lets the scene treat it as a static trigger before the rigid body arrives.
    PhysicsSteps(1);
    wool->AddComponent<Rigidbody2D>();

    PhysicsSteps(10);

    // Ten steps of free fall give about -0.216, so the limit leaves room without accepting an
    // object that stayed put.
    EXPECT_LT(wool->transform()->position().y, -0.1f);
}

TEST_F(PhysicsScene2DTest, CollidersOnAChildMoveWithTheirParentsBody) {
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<Rigidbody2D>()->gravityScale = 0;
    // The wheel gets a collider but no rigid body, so the nearest one above it, the cart's, has to
    // carry it.
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    wheel->AddComponent<CircleCollider2D>();
    cart->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});

    PhysicsSteps(10);

    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 1);  // the wheel has no body of its own
    EXPECT_NEAR(wheel->transform()->position().y, 10 * kStep, 1e-4f);
    EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
}

TEST_F(PhysicsScene2DTest, DestroyedObjectsLeaveNoBodiesBehind) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<BoxCollider2D>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<CircleCollider2D>();
    b->AddComponent<Rigidbody2D>();
    PhysicsSteps(1);
    // A has no rigid body and still counts: a collider without one above it gets a body of its
    // own.
    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 2);

    Object::Destroy(a);
    Object::Destroy(b);
    PhysicsSteps(2);

    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 0);
}

// Poses are read through kept world placements: a collider whose grandparent moves between
// steps is found at its new place at the next step, and no longer at the old one.
TEST_F(PhysicsScene2DTest, AColliderFollowsItsMovedGrandparentAtTheNextStep) {
    for (bool kinematicParent : {false, true}) {
        SCOPED_TRACE(kinematicParent ? "on a kinematic body's child" : "static");
        GameObject* grandparent = GameObject::Create("Grandparent");
        GameObject* parent = GameObject::Create("Parent", grandparent->transform());
        // With the rigid body on the parent, the object that is moved lies above the body, and the
        // collider below it.
        if (kinematicParent) parent->AddComponent<Rigidbody2D>()->isKinematic = true;
        GameObject* stone = GameObject::Create("Stone", parent->transform());
        stone->transform()->SetLocalPosition({1, 0, 0});
        stone->AddComponent<CircleCollider2D>()->radius = 0.2f;
        EXPECT_TRUE(ProbeTouches(1, 0));

        grandparent->transform()->SetPosition({0, 5, 0});
        EXPECT_TRUE(ProbeTouches(1, 5));
        EXPECT_FALSE(ProbeTouches(1, 0));

        // The quarter turn swings the stone's (1, 0) round to (0, 1), which added to the
        // grandparent's (0, 5) gives (0, 6).
        grandparent->transform()->SetLocalEulerAngles({0, 0, 90});
        EXPECT_TRUE(ProbeTouches(0, 6));
        Object::DestroyImmediate(grandparent);
    }
}

// Which body a collider belongs to is kept between steps: re-parenting alone must change it.
TEST_F(PhysicsScene2DTest, AColliderPutUnderAMovingBodyMovesWithItFromTheNextStep) {
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<Rigidbody2D>()->gravityScale = 0;
    cart->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    cart->AddComponent<CircleCollider2D>();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({3, 0, 0});
    crate->AddComponent<BoxCollider2D>();
    PhysicsSteps(5);
    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 2);

    // The crate keeps its world position: it stays at height 0 although the cart has already risen
    // 0.1. Five more steps then bring it to 0.1, not 0.2.
    crate->transform()->SetParent(cart->transform(), true);
    PhysicsSteps(5);

    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 1) << "the crate rides on the cart's body";
    EXPECT_NEAR(crate->transform()->position().y, 5 * kStep, 1e-4f);
    EXPECT_TRUE(ProbeTouches(3, 6 * kStep));  // one more step: the cart and the crate at 6 steps

    // The probe above cost a step, so the crate is let go at 6 steps' height, 0.12, and has to
    // stay there.
    crate->transform()->SetParent(nullptr, true);
    PhysicsSteps(5);
    EXPECT_EQ(Physics2D::Scene()->bodyCount(), 2);
    EXPECT_NEAR(crate->transform()->position().y, 6 * kStep, 1e-4f) << "static again";
    EXPECT_TRUE(ProbeTouches(3, 6 * kStep));
}

// Owners are worked out again only for the colliders a change can reach. After each change
// every collider must still move as the nearest rigid body above it says (attachedRigidbody
// looks it up afresh), with one body per owner. The scene is kept from case to case.
TEST_F(PhysicsScene2DTest, EveryChangeLeavesEachColliderWithTheBodyAFullLookupFinds) {
    struct Parts {
        Ref<GameObject> cart;  // a rigid body rising at one unit per second, with a collider
        Ref<GameObject> wheel;  // the cart's child, with a collider
        Ref<GameObject> crate;  // on its own, with a collider
        // Lists what a case has left over. It relies on a Ref reading as null once its object is
        // destroyed, as the cart and its child wheel are in the last case.
        std::vector<GameObject*> Alive() const {
            std::vector<GameObject*> alive;
            for (GameObject* object : {cart.Get(), wheel.Get(), crate.Get()}) {
                if (object) alive.push_back(object);
            }
            return alive;
        }
    };
    struct Case {
        const char* name;
        std::function<void(const Parts&)> change;
        int bodies;
    };
    // The counts follow from one body per owner. As built, the cart carries the wheel and the
    // crate stands alone, which makes 2. With the cart's rigid body off, the three colliders are
    // on their own, which makes 3. Switching off the cart's own collider still leaves 2, because
    // its rigid body counts without one.
    const Case cases[] = {
        {"as built", [](const Parts&) {}, 2},
        {"the crate put under the cart", [](const Parts& p) { p.crate->transform()->SetParent(p.cart->transform()); }, 1},
        {"the wheel taken off the cart", [](const Parts& p) { p.wheel->transform()->SetParent(nullptr); }, 3},
        {"the cart's rigid body switched off", [](const Parts& p) { p.cart->GetComponent<Rigidbody2D>()->SetEnabled(false); }, 3},
        {"the cart's rigid body destroyed at once",
         [](const Parts& p) { Object::DestroyImmediate(p.cart->GetComponent<Rigidbody2D>()); }, 3},
        {"the wheel given a rigid body of its own",
         [](const Parts& p) { p.wheel->AddComponent<Rigidbody2D>()->gravityScale = 0; }, 3},
        {"the wheel's collider switched off", [](const Parts& p) { p.wheel->GetComponent<CircleCollider2D>()->SetEnabled(false); }, 2},
        {"the cart's own collider switched off",
         [](const Parts& p) { p.cart->GetComponent<CircleCollider2D>()->SetEnabled(false); }, 2},
        {"the crate's collider switched off and on again",
         [](const Parts& p) {
             // Off and on with no step between, so the scene must end up with the crate just as it
             // was.
             p.crate->GetComponent<BoxCollider2D>()->SetEnabled(false);
             p.crate->GetComponent<BoxCollider2D>()->SetEnabled(true);
         },
         2},
        {"the cart destroyed", [](const Parts& p) { Object::DestroyImmediate(p.cart); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wheel starts as null because it can be created only once the cart's transform exists
        // to be its parent.
        Parts parts{GameObject::Create("Cart"), nullptr, GameObject::Create("Crate")};
        parts.cart->AddComponent<Rigidbody2D>()->gravityScale = 0;
        parts.cart->AddComponent<CircleCollider2D>();
        parts.wheel = GameObject::Create("Wheel", parts.cart->transform());
        parts.wheel->transform()->SetLocalPosition({1, 0, 0});
        parts.wheel->AddComponent<CircleCollider2D>();
        parts.crate->transform()->SetPosition({3, 0, 0});
        parts.crate->AddComponent<BoxCollider2D>();
        // Lets the scene settle its owners first, so that the change has to correct something
        // already kept.
        PhysicsSteps(2);

        c.change(parts);
        // Heights are taken after the change and before the cart gets its velocity, so the later
        // difference is the motion of the next five steps alone.
        std::vector<std::pair<Collider2D*, float>> before;  // each collider still in play, and its height
        for (GameObject* object : parts.Alive()) {
            for (Collider2D* collider : object->GetComponents<Collider2D>()) {
                if (collider->enabled()) before.emplace_back(collider, object->transform()->position().y);
            }
        }
        // The velocity is set even when the rigid body is switched off; in that case nothing is
        // expected to rise.
        if (Rigidbody2D* rigidbody = parts.cart ? parts.cart->GetComponent<Rigidbody2D>() : nullptr) {
            rigidbody->SetVelocity({0, 1});
        }
        PhysicsSteps(5);

        // A set, so that several colliders carried by one rigid body count as a single owner.
        std::set<const GameObject*> owners;  // found afresh: every rigid body's object, every collider's owner
        for (GameObject* object : parts.Alive()) {
            for (const Rigidbody2D* rigidbody : object->GetComponents<Rigidbody2D>()) {
                if (rigidbody->enabled()) owners.insert(object);
            }
            for (const Collider2D* collider : object->GetComponents<Collider2D>()) {
                const Rigidbody2D* carrier = collider->attachedRigidbody();
                // A collider with no rigid body above it is its own owner.
                if (collider->enabled()) owners.insert(carrier ? carrier->gameObject() : object);
            }
        }
        // Compared twice: with the number written in the case, and with the owners just looked up.
        EXPECT_EQ(Physics2D::Scene()->bodyCount(), c.bodies);
        EXPECT_EQ(Physics2D::Scene()->bodyCount(), static_cast<int>(owners.size()));
        const Rigidbody2D* cartBody = parts.cart ? parts.cart->GetComponent<Rigidbody2D>() : nullptr;
        const bool cartMoves = cartBody && cartBody->enabled();
        for (const auto& [collider, y] : before) {
            SCOPED_TRACE(collider->name());
            // The cart's own collider has to pass this test too, so IsChildOf must hold for the
            // cart itself. A wheel with its own rigid body is still the cart's child and is
            // expected to rise with it.
            const bool rides = cartMoves && collider->transform()->IsChildOf(parts.cart->transform());
            EXPECT_NEAR(collider->transform()->position().y - y, rides ? 5 * kStep : 0.0f, 1e-4f);
        }
        for (const Ref<GameObject>& object : {parts.cart, parts.wheel, parts.crate}) {
            // A case may have moved parts under other parents, so each is removed from its root
            // down. A part that went with an earlier root reads as null and is skipped.
            if (object) Object::DestroyImmediate(object->transform()->root()->gameObject());
        }
        // Gives the scene a step to drop the old bodies, so that they are not counted in the next
        // case.
        PhysicsSteps(1);
    }
}

}  // namespace
}  // namespace wooltest
