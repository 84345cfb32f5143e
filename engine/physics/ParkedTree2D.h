// Where parked bodies wait: a second Box2D world that is never stepped, holding them switched
// off, and a tree of our own with the boxes of their fixtures, which only moving bodies ask.
// Box2D would otherwise pair every such box that moves with every box it overlaps, only to
// drop the pair, and in a dense crowd of them that grows with the square of its pieces; and
// each step of its world walks every body in it, switched off or not.
// A parked fixture keeps where it lies in the world in its own record (the parked world
// never hears of a pose), so a parked circle is moved and tested from its record alone.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PhysicsRecords2D.h"

class b2World;
class b2DynamicTree;
struct b2AABB;
struct b2BodyDef;

namespace engine {

class ParkedTree2D {
public:
    ParkedTree2D();
    ~ParkedTree2D();
    ParkedTree2D(const ParkedTree2D&) = delete;
    ParkedTree2D& operator=(const ParkedTree2D&) = delete;

    // A body made in the parked world.
    b2Body* CreateBody(const b2BodyDef& def);
    // Boxes a fixture of a parked body lying at `pose`; Remove takes the box away (a fixture
    // without one is left alone), Move follows the body to its new pose.
    void Add(FixtureRecord2D& fixture, const Pose2D& pose);
    void Remove(FixtureRecord2D& fixture);
    void Move(FixtureRecord2D& fixture, const Pose2D& pose);
    // Adds to `touched` every parked fixture whose box overlaps `box`.
    void Query(const b2AABB& box, std::vector<const FixtureRecord2D*>& touched) const;
    // A parked fixture's shape where it lies in the world now.
    static Shape2D PlacedShapeOf(const FixtureRecord2D& fixture);

private:
    // Boxes a fixture where its body lies at `pose`, keeping its placed centre.
    static b2AABB Place(FixtureRecord2D& fixture, const Pose2D& pose);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2DynamicTree> tree_;
};

}  // namespace engine
