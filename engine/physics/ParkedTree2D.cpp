/*
 * Keeps one box per parked fixture in a dynamic tree whose user data points back at the fixture's
 * record. Add stores the proxy id in the record, Move and Remove act on it, and -1 means no box.
 * Boxing also refreshes the placed centre, which PlacedShapeOf reads for circles.
 */
#include "engine/physics/ParkedTree2D.h"

#include "engine/physics/Box2DShape.h"

namespace engine {

ParkedTree2D::ParkedTree2D()
    : world_(std::make_unique<b2World>(b2Vec2_zero)), tree_(std::make_unique<b2DynamicTree>()) {}

ParkedTree2D::~ParkedTree2D() = default;

b2Body* ParkedTree2D::CreateBody(const b2BodyDef& def) { return world_->CreateBody(&def); }

b2AABB ParkedTree2D::Place(FixtureRecord2D& fixture, const Pose2D& pose) {
    const Shape2D placed = Placed(fixture.shape, ToB2(pose.position), pose.angle);
    fixture.placedCentre = placed.corners[0];
    return BoxOf(placed);
}

void ParkedTree2D::Add(FixtureRecord2D& fixture, const Pose2D& pose) {
    // The fixture must have no box yet: a second Add would overwrite the id and strand the first
    // box in the tree.
    fixture.parkedProxy = tree_->CreateProxy(Place(fixture, pose), &fixture);
}

void ParkedTree2D::Remove(FixtureRecord2D& fixture) {
    if (fixture.parkedProxy < 0) return;
    tree_->DestroyProxy(fixture.parkedProxy);
    // The tree hands freed ids out again, so a stale one could reach another fixture's box.
    fixture.parkedProxy = -1;
}

void ParkedTree2D::Move(FixtureRecord2D& fixture, const Pose2D& pose) {
    if (fixture.parkedProxy < 0) return;
    tree_->MoveProxy(fixture.parkedProxy, Place(fixture, pose), b2Vec2_zero);
}

void ParkedTree2D::Query(const b2AABB& box, std::vector<const FixtureRecord2D*>& touched) const {
    struct Collect {
        const b2DynamicTree& tree;
        std::vector<const FixtureRecord2D*>& touched;
        bool QueryCallback(int32 proxy) {
            touched.push_back(static_cast<const FixtureRecord2D*>(tree.GetUserData(proxy)));
            return true;
        }
    } collect{*tree_, touched};
    // Tree boxes carry a margin, so fixtures merely near `box` can be collected too.
    tree_->Query(&collect, box);
}

Shape2D ParkedTree2D::PlacedShapeOf(const FixtureRecord2D& fixture) {
    const Shape2D& shape = fixture.shape;
    if (shape.kind == Shape2D::Kind::Circle) return Shape2D::Circle(fixture.placedCentre, shape.radius);
    const Pose2D& pose = fixture.owner->body->applied;
    return Placed(shape, ToB2(pose.position), pose.angle);
}

}  // namespace engine
