// What the 2D physics scene keeps of each body, fixture and collider it has put into Box2D:
// plain records that its passes share, laid out for the step that reads thousands of them.
// A body record stands for one owner object (its Box2D body, static unless a rigid body
// moves it); a collider record for one enabled collider, with a record per fixture it built.
// Records stay at one address for their whole life: Box2D's fixtures and the parked tree
// point at them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Prefetch.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// Where a body lies in the plane.
struct Pose2D {
    Vector2 position;
    float angle = 0.0f;  // radians, counter-clockwise
    bool operator==(const Pose2D&) const = default;
};

// One cache line: a moving crowd of pieces brings thousands of these up to date each step.
struct BodyRecord2D {
    Transform* transform = nullptr;  // the owner's
    // Null: static. Kept up to date by the owners pass, which runs whenever a rigid body
    // comes or goes, before anything reads it.
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    std::uint64_t seenMoves = 0;  // the transform's count of moves as of `applied`
    std::uint64_t syncedStep = 0;  // the step that last brought it up to date
    Pose2D applied;  // the transform's pose as Box2D last knew it
    int id = 0;  // the owner's instance id
    int colliders = 0;  // the records that belong to it
    std::uint8_t type = 0;  // the b2BodyType as set in Box2D (static)
    bool parked = false;  // in the parked world
    bool parkedMoved = false;  // parked, and `applied` changed when this step brought it up to date: its boxes follow in the shape pass
    bool massChanged = false;
};
static_assert(sizeof(BodyRecord2D) <= kCacheLine, "a body takes one cache line");

struct ColliderRecord2D;

// A fixture with the shape it was built from: what a parked circle's move and the trigger
// search read of it comes first.
struct FixtureRecord2D {
    ColliderRecord2D* owner = nullptr;  // the collider whose fixture it is
    int parkedProxy = -1;  // its box in the parked tree while its body is parked
    // While parked, the shape's centre where it lies in the world: the trigger search tests
    // a parked circle from its record alone (the parked world never hears of a pose).
    Vector2 placedCentre;
    Shape2D shape;  // as built, in its body's frame
    b2Fixture* fixture = nullptr;
};

// One cache line: the shape pass reads thousands of these each step.
struct ColliderRecord2D {
    Collider2D* collider = nullptr;  // a collider leaves the scene as it is deleted
    Transform* transform = nullptr;  // the collider's
    BodyRecord2D* body = nullptr;  // the body it belongs to, as of the last owners pass; set while it has fixtures
    // Beside the records in the object pool, in the order the shape pass reads them.
    std::vector<FixtureRecord2D, PoolAllocator<FixtureRecord2D>> fixtures;
    int id = 0;
    float friction = 0.0f, bounciness = 0.0f;
    bool trigger = false;
    bool broken = false;  // it said why it cannot take part
};
static_assert(sizeof(ColliderRecord2D) <= kCacheLine, "a collider's record takes one cache line");

// What the shape pass walks: a collider, and its record only when the collider needs it.
struct WatchedCollider2D {
    Collider2D* collider = nullptr;
    ColliderRecord2D* record = nullptr;
    std::size_t colliderBytes = 0;  // what the pass reads of the collider (checkedBytes)
};

}  // namespace engine
