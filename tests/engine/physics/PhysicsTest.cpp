/*
 * Places colliders on new game objects, casts a ray and checks what Physics::Raycast gives back:
 * the collider, distance, point and normal, or nothing. All but one of the tests cast the same ray
 * from the origin along +z, so a collider's z is also the distance to its centre. The result is
 * empty on a miss, so a test asserts a hit before reading through it.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace wooltest {
namespace {

using namespace engine;

class PhysicsTest : public EngineFixture {
protected:
    // Position and layer are set before the collider is added. Tests change size, rotation or
    // enabled state later through the returned pointer, and the next ray must see the change.
    template <class C>
    C* Place(const char* name, Vector3 at, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        return o->AddComponent<C>();
    }
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, HelloARayAlongTheViewAxisHitsTheSphereInFront) {
    SphereCollider* sphere = Place<SphereCollider>("Head", {0, 0, 10});

    const auto hit = Physics::Raycast(forward);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, sphere);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

struct MaskCase {
    const char* name;
    float maxDistance;
    // Bit n admits layer n: 512 is 1 << 9, the layer of Head and Aside, so the ray passes through
    // Hand on layer 3.
    int layerMask;
    const char* expectedHit;  // nullptr: none
};

class RaycastChoiceTest : public PhysicsTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastChoiceTest, TakesTheNearestColliderTheMaskAndDistanceAllow) {
    Place<BoxCollider>("Hand", {0, 0, 5}, 3);       // front face at 4.5
    Place<SphereCollider>("Head", {0, 0, 10}, 9);   // front at 9.5
    Place<SphereCollider>("Aside", {3, 0, 2}, 9);   // off the ray

    const auto hit = Physics::Raycast(forward, GetParam().maxDistance, GetParam().layerMask);

    if (!GetParam().expectedHit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), GetParam().expectedHit);
}

// Limits of 9 and 9.5 pin down the range: the first stops short of Head, the second just reaches
// its surface and still counts. 1 << 4 admits layer 4, which no placed object uses.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastChoiceTest,
                         ::testing::Values(MaskCase{"AllLayersNearestFirst", Physics::Infinity, Physics::AllLayers, "Hand"},
                                           MaskCase{"OnlyTheHeadsLayer", 100000, 512, "Head"},
                                           MaskCase{"TooShort", 9, 512, nullptr},
                                           MaskCase{"JustLongEnough", 9.5f, 512, "Head"},
                                           MaskCase{"NoLayerInTheMask", Physics::Infinity, 1 << 4, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ATurnedAndScaledBoxIsHitOnItsTurnedFace) {
    BoxCollider* box = Place<BoxCollider>("Box", {0, 0, 0});
    box->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    box->transform()->SetLocalScale({2, 2, 2});
    box->size = {0.5f, 0.5f, 0.5f};  // 1 x 1 x 1 after scale

    const auto hit = Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}));

    ASSERT_TRUE(hit);
    // The front face lies 0.5 from the centre along its normal, turned 30 degrees about y.
    const Vector3 n = box->transform()->rotation() * Vector3{0, 0, -1};
    EXPECT_NEAR(hit->normal.x, n.x, 1e-4f);
    EXPECT_NEAR(hit->normal.z, n.z, 1e-4f);
    // The ray runs along x = 0 and meets the turned face at z = -0.5 / cos 30 = -0.577, so the
    // distance is 10 - 0.577 = 9.423.
    EXPECT_NEAR(hit->distance, 10.0f - 0.5f / std::cos(30.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST_F(PhysicsTest, BoxCentreFollowsTheObject) {
    BoxCollider* box = Place<BoxCollider>("Box", {0, 0, 0});
    // The object stays at the origin; the offset alone puts the front face at 3 - 0.5 = 2.5.
    box->center = {0, 0, 3};
    const auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsTest, RaysStartingInsideDisabledOrInactiveCollidersHitNothing) {
    SphereCollider* around = Place<SphereCollider>("Around", {0, 0, 0});
    around->radius = 2;
    EXPECT_FALSE(Physics::Raycast(forward));

    SphereCollider* ahead = Place<SphereCollider>("Ahead", {0, 0, 10});
    ahead->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    // Enabled again first, so that the next miss can only come from the inactive object.
    ahead->SetEnabled(true);
    ahead->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    ahead->gameObject()->SetActive(true);
    // Around still encloses the origin here, so it must not block the hit on Ahead either.
    EXPECT_TRUE(Physics::Raycast(forward));
}

TEST_F(PhysicsTest, BadSizesSayItOnceAndAreNeverHit) {
    Place<SphereCollider>("FlatSphere", {0, 0, 10})->radius = 0;
    // One negative side is enough to make the box unusable.
    Place<BoxCollider>("FlatBox", {0, 0, 5})->size = {1, -1, 1};

    // Three casts meet both bad colliders, yet each may be reported only once.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Physics::Raycast(forward));

    EXPECT_EQ(console_.Count("FlatSphere (SphereCollider)"), 1);
    EXPECT_EQ(console_.Count("FlatBox (BoxCollider)"), 1);
    EXPECT_EQ(console_.Count("the collider is broken"), 2);
}

}  // namespace
}  // namespace wooltest
