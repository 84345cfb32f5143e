/*
 * Checks how local placements combine into world ones along a chain of parents, and how
 * re-parenting, sibling order and lookup by path behave. The tests build small hierarchies, change
 * one transform and compare positions, rotations and scales within a tolerance. Several of them
 * depend on a read before the change, because world placements are kept between reads and only a
 * kept value can turn out stale. The count returned by moves() is tested in the same order: read,
 * note the count, change, compare.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineFixture.h"
#include "tests/support/ExpectNear.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using wooltest::ExpectNear;

// Supplies a chain of three levels. The middle one matters: a change at the top has to reach the
// bottom through a transform that was not itself touched.
class TransformTest : public wooltest::EngineFixture {
protected:
    // A grandparent at the origin, a child at local (1, 0, 0) and a grandchild at local (1, 0, 0).
    struct Chain {
        engine::GameObject* grandparent;
        engine::GameObject* child;
        engine::GameObject* grandchild;
    };
    // The local positions are set after parenting, so each counts from its parent and the
    // grandchild starts at world (2, 0, 0). Each call creates new objects, so a case in a loop
    // does not inherit the previous case's change.
    static Chain MakeChain() {
        auto* grandparent = engine::GameObject::Create("Grandparent");
        auto* child = engine::GameObject::Create("Child", grandparent->transform());
        auto* grandchild = engine::GameObject::Create("Grandchild", child->transform());
        child->transform()->SetLocalPosition({1, 0, 0});
        grandchild->transform()->SetLocalPosition({1, 0, 0});
        return {grandparent, child, grandchild};
    }
};

TEST_F(TransformTest, HelloChildFollowsParent) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({10, 5, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    // Scale applies first, then rotation, then position: (1, 0) doubled is (2, 0), turned by 90
    // degrees is (0, 2), and moved by (10, 5) is (10, 7).
    ExpectNear(child->transform()->position(), {10, 7, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    // The inverse undoes those steps in reverse: (10, 7) less (10, 5) is (0, 2), turned back is
    // (2, 0), and halved is (1, 0).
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
            // The world rotation stays at 0 although the new parent is turned by 30 degrees, so
            // the local rotation has to make up for it with -30.
            EXPECT_NEAR(mover->transform()->eulerAngles().z, 0.0f, 1e-3f);
        } else {
            ExpectNear(mover->transform()->localPosition(), {3, 4, 0});
            // The local values are kept and now count from the target. (3, 4) turned by 30 degrees
            // is about (0.60, 4.96), and adding the target's position gives about (10.60, 4.96).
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
    // Moving B to the front pushes A from index 0 to 1.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // A transform's Find takes a path that starts at its children, while GameObject::Find starts
    // at the name of a root.
    EXPECT_NE(root->transform()->Find("B/Leaf"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Root/B/Leaf")->name(), "Leaf");
    root->transform()->SetParent(b->transform());  // a cycle: refused with a line
    // The refused call must leave Root as it was, still without a parent.
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(console_.Contains("own descendant"));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // The angles are compared as numbers, so each must come back in the form it went in: 270 may
    // not return as -90, though both are the same rotation.
    for (Vector3 e : {Vector3{0, 0, 45}, Vector3{30, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
        ExpectNear(Quaternion::Euler(e).EulerAngles(), e);
    }
}

// World placements are kept between reads: each case reads the grandchild's placement first,
// so a stale copy would show, then changes the grandparent and reads again.
TEST_F(TransformTest, AGrandchildFollowsEveryChangeOfItsGrandparent) {
    struct Case {
        const char* name;
        // Receives the grandparent's transform only; the child and the grandchild are never
        // touched directly.
        std::function<void(engine::Transform&)> change;
        Vector3 expectedWorld;  // the grandchild at local (1, 0, 0) under a child at local (1, 0, 0)
    };
    // Each expected point is the grandchild's start at (2, 0, 0) put through the change. Moved to
    // (5, 1) it is (7, 1), turned by 90 degrees it is (0, 2), and with x scaled by 3 it is (6, 0).
    const Case cases[] = {
        {"moved", [](engine::Transform& t) { t.SetPosition({5, 1, 0}); }, {7, 1, 0}},
        {"moved locally", [](engine::Transform& t) { t.SetLocalPosition({0, 3, 0}); }, {2, 3, 0}},
        {"translated", [](engine::Transform& t) { t.Translate({0, -1, 0}); }, {2, -1, 0}},
        {"rotated", [](engine::Transform& t) { t.SetLocalEulerAngles({0, 0, 90}); }, {0, 2, 0}},
        {"rotated in the world", [](engine::Transform& t) { t.SetRotation(Quaternion::Euler(0, 0, 180)); }, {-2, 0, 0}},
        {"turned by Rotate", [](engine::Transform& t) { t.Rotate({0, 0, -90}); }, {0, -2, 0}},
        {"scaled", [](engine::Transform& t) { t.SetLocalScale({3, 1, 1}); }, {6, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [grandparent, child, grandchild] = MakeChain();
        ExpectNear(grandchild->transform()->position(), {2, 0, 0});
        // Reads the world-to-local direction before the change too, so that a stale inverse would
        // show as well.
        ExpectNear(grandchild->transform()->InverseTransformPoint({2, 0, 0}), {0, 0, 0});

        c.change(*grandparent->transform());

        ExpectNear(grandchild->transform()->position(), c.expectedWorld);
        ExpectNear(grandchild->transform()->InverseTransformPoint(c.expectedWorld), {0, 0, 0});
        // Reaches the same point through the child, which shows that the link in the middle is up
        // to date and not just the end of the chain.
        ExpectNear(child->transform()->TransformPoint({1, 0, 0}), c.expectedWorld);
        // The child and the grandchild have no rotation or scale of their own, so in the world
        // both values must equal the grandparent's. This holds for the uneven scale (3, 1, 1) too,
        // since nothing below it is turned.
        ExpectNear(grandchild->transform()->rotation() * Vector3::Right(), grandparent->transform()->right());
        ExpectNear(grandchild->transform()->lossyScale(), grandparent->transform()->localScale());
    }
}

// A reader keeps the count of moves beside the placement it read: any change that reaches
// the placement afterwards, however far up and however many stale transforms lie between,
// raises it; a setter that writes what was there, or a change elsewhere, does not.
TEST_F(TransformTest, AGrandchildsCountOfMovesGoesUpWithEveryChangeThatReachesIt) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform& grandparent, engine::Transform& child)> change;
        // Whether the change must alter the grandchild's count.
        bool counted;
    };
    const Case cases[] = {
        {"grandparent moved", [](engine::Transform& g, engine::Transform&) { g.SetPosition({5, 1, 0}); }, true},
        {"moved twice, the child left stale between",
         [](engine::Transform& g, engine::Transform& c) {
             c.SetLocalPosition({2, 0, 0});
             // Arrives while the child is still unread since the line above, so it meets a
             // transform that is already stale.
             g.SetLocalScale({2, 2, 2});
         },
         true},
        {"child re-parented", [](engine::Transform&, engine::Transform& c) { c.SetParent(nullptr, false); }, true},
        {"the same position set again", [](engine::Transform& g, engine::Transform&) { g.SetLocalPosition({0, 0, 0}); }, false},
        {"another object moved", [](engine::Transform&, engine::Transform&) {
             // Shares no ancestor with the chain, so it may not disturb the grandchild's count.
             engine::GameObject::Create("Other")->transform()->SetPosition({3, 3, 3});
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [grandparent, child, grandchild] = MakeChain();
        grandchild->transform()->position();  // read: the count now stands for this placement
        const std::uint64_t seen = grandchild->transform()->moves();

        c.change(*grandparent->transform(), *child->transform());

        // Only a difference is checked, not its size, so one change may raise the count by more
        // than one.
        EXPECT_EQ(grandchild->transform()->moves() != seen, c.counted);
        const std::uint64_t later = grandchild->transform()->moves();
        grandchild->transform()->position();
        // In every case, the re-parented one included, the child is still the grandchild's parent,
        // so this turn must reach it.
        child->transform()->SetLocalEulerAngles({0, 0, 45});
        EXPECT_NE(grandchild->transform()->moves(), later) << "counted again after the next read";
    }
}

TEST_F(TransformTest, AMovedChildSeesItsNewParentAtOnce) {
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "keeping its world placement" : "keeping its local values");
        auto* oldParent = engine::GameObject::Create("Old");
        oldParent->transform()->SetPosition({10, 0, 0});
        auto* newParent = engine::GameObject::Create("New");
        newParent->transform()->SetPosition({0, 20, 0});
        newParent->transform()->SetLocalEulerAngles({0, 0, 90});
        newParent->transform()->SetLocalScale({2, 2, 2});
        auto* mover = engine::GameObject::Create("Mover", oldParent->transform());
        auto* rider = engine::GameObject::Create("Rider", mover->transform());
        mover->transform()->SetLocalPosition({1, 0, 0});
        rider->transform()->SetLocalPosition({0, 1, 0});
        // Fills the kept placements under the old parent before the move: 10 + 1 from the old
        // parent and the mover, and 1 up from the rider.
        ExpectNear(rider->transform()->position(), {11, 1, 0});

        mover->transform()->SetParent(newParent->transform(), worldPositionStays);

        // Kept in the world, or placed by the same local values under the new parent:
        // (1, 0) turned a quarter and doubled is (0, 2); the rider's (0, 1) becomes (-2, 0).
        const Vector3 expected = worldPositionStays ? Vector3{11, 1, 0} : Vector3{0 - 2, 20 + 2, 0};
        ExpectNear(rider->transform()->position(), expected);
        // The rider's local position is (0, 1, 0) in both modes, because only the mover changes
        // parent.
        ExpectNear(mover->transform()->InverseTransformPoint(rider->transform()->position()), {0, 1, 0});

        // The new parent rises from y 20 to 30, so the rider must rise by 10 as well.
        newParent->transform()->SetPosition({0, 30, 0});
        ExpectNear(rider->transform()->position(), expected + Vector3{0, 10, 0});
        // The old parent no longer has a hold on the mover, so this large move must leave the
        // rider where it is.
        oldParent->transform()->SetPosition({-50, 0, 0});
        ExpectNear(rider->transform()->position(), expected + Vector3{0, 10, 0});

        mover->transform()->SetParent(nullptr, false);
        const engine::Transform& m = *mover->transform();
        // Without a parent the mover's local values are its world ones, so the rider's place can
        // be worked out by hand. With plain local values the mover is at (1, 0) and the rider at
        // (1, 1). After keeping its world placement the mover has a local turn of -90 degrees, a
        // scale of 0.5 and the position (-10, -5.5), which puts the rider at (-9.5, -5.5).
        ExpectNear(rider->transform()->position(),
                   m.localPosition() + m.localRotation() * Vector3::Scale(m.localScale(), {0, 1, 0}));
    }
}

}  // namespace
