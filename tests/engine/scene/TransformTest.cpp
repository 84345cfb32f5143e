#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public wooltest::EngineFixture {};

TEST_F(TransformTest, HelloChildFollowsParent) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({10, 5, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    ExpectNear(child->transform()->position(), {10, 7, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform()->InverseTransformPoint(child->transform()->position()), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectedWorld;
    };
    for (const Case& c : {Case{true, {3, 4, 0}}, Case{false, {3 + 10, 4, 0}}}) {
        auto* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({10, 0, 0});
        target->transform()->SetLocalEulerAngles({0, 0, 30});
        auto* mover = engine::GameObject::Create("Mover");
        mover->transform()->SetPosition({3, 4, 0});
        mover->transform()->SetParent(target->transform(), c.worldPositionStays);
        if (c.worldPositionStays) {
            ExpectNear(mover->transform()->position(), c.expectedWorld);
            EXPECT_NEAR(mover->transform()->eulerAngles().z, 0.0f, 1e-3f);
        } else {
            ExpectNear(mover->transform()->localPosition(), {3, 4, 0});
            ExpectNear(mover->transform()->position(), target->transform()->TransformPoint({3, 4, 0}));
        }
        EXPECT_EQ(mover->transform()->parent(), target->transform());
    }
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* b = engine::GameObject::Create("B", root->transform());
    engine::GameObject::Create("Leaf", b->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_NE(root->transform()->Find("B/Leaf"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Root/B/Leaf")->name(), "Leaf");
    root->transform()->SetParent(b->transform());  // a cycle: refused with a line
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(console_.Contains("own descendant"));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 45}, Vector3{30, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
        ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
    }
}

}  // namespace
