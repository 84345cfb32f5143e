// Each step runs in five passes:
//   1. owners: every collider belongs to the nearest object at or above it that carries an
//      enabled Rigidbody2D, else to its own object; one Box2D body per owner (static when
//      the owner has no rigid body). A collider whose owner changed loses its fixtures. Found
//      again only after colliders or rigid bodies came or went or objects were re-parented.
//   2. bodies: the owner's transform pose goes into Box2D when code moved it since the last
//      step (for a dynamic body: since we last wrote it back), with the rigid body's settings.
//   3. shapes: each collider's geometry in its body's frame is compared with what was built;
//      fixtures are rebuilt only when it, the trigger flag or the material changed. A static
//      body of triggers alone is then parked (in Box2D's parked world, its boxes in our own
//      tree), and any other comes back.
//   4. Box2D steps; dynamic and kinematic bodies write their pose back into the transform.
//   5. contacts: solid pairs from Box2D's touching contacts, trigger pairs from our own
//      overlap test of each moving body's fixtures against Box2D's tree and the parked tree (a
//      pair without a rigid body on either side never meets); both are copied out.
#include "engine/physics/PhysicsScene2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <variant>

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Where a shape of a body lies in the world with the body at `position` and `angle`, placed
// as Box2D places it.
Shape2D Placed(const Shape2D& shape, b2Vec2 position, float angle) {
    const b2Transform at(position, b2Rot(angle));
    Shape2D placed;
    placed.kind = shape.kind;
    placed.count = shape.count;
    placed.radius = shape.radius;
    for (std::size_t i = 0; i < shape.points().size(); ++i) placed.corners[i] = FromB2(b2Mul(at, ToB2(shape.corners[i])));
    return placed;
}

// A placed shape boxed as Box2D boxes it: a circle or a capsule by its radius around its
// points, a polygon or an edge by its corners and Box2D's skin around them.
b2AABB BoxOf(const Shape2D& placed) {
    b2Vec2 lower = ToB2(placed.corners[0]);
    b2Vec2 upper = lower;
    for (const Vector2 corner : placed.points().subspan(1)) {
        lower = b2Min(lower, ToB2(corner));
        upper = b2Max(upper, ToB2(corner));
    }
    const bool round = placed.kind == Shape2D::Kind::Circle || placed.kind == Shape2D::Kind::Capsule;
    const float skin = round ? placed.radius : b2_polygonRadius;
    b2AABB box;
    box.lowerBound = lower - b2Vec2(skin, skin);
    box.upperBound = upper + b2Vec2(skin, skin);
    return box;
}

// A shape in Box2D's own form.
class B2Shape {
public:
    explicit B2Shape(const Shape2D& shape) {
        switch (shape.kind) {
            case Shape2D::Kind::Circle: {
                auto& circle = made_.emplace<b2CircleShape>();
                circle.m_p = ToB2(shape.corners[0]);
                circle.m_radius = shape.radius;
                break;
            }
            case Shape2D::Kind::Polygon: {
                b2Vec2 corners[Shape2D::kMaxPolygonCorners];
                for (int i = 0; i < shape.count; ++i) corners[i] = ToB2(shape.corners[static_cast<std::size_t>(i)]);
                made_.emplace<b2PolygonShape>().Set(corners, static_cast<int32>(shape.count));
                break;
            }
            case Shape2D::Kind::Edge:
                made_.emplace<b2EdgeShape>().SetTwoSided(ToB2(shape.corners[0]), ToB2(shape.corners[1]));
                break;
            case Shape2D::Kind::Capsule: {
                // An edge whose skin is the radius: Box2D's overlap and distance tests measure
                // from the segment and take the skin off, which is exactly a capsule.
                auto& edge = made_.emplace<b2EdgeShape>();
                edge.SetTwoSided(ToB2(shape.corners[0]), ToB2(shape.corners[1]));
                edge.m_radius = shape.radius;
                break;
            }
        }
    }
    const b2Shape* get() const {
        return std::visit([](const auto& made) -> const b2Shape* { return &made; }, made_);
    }

private:
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> made_;
};

bool ByKey(const ContactPair2D& x, const ContactPair2D& y) { return x.Key() < y.Key(); }

// The shape pass visits every collider, and with thousands of them it waits on memory for
// each: what an item's visit reads is asked for a few items ahead.
constexpr std::size_t kWalkAhead = 8;  // items

// Calls `visit` on each item of the table in id order. Each item is asked for four times
// kWalkAhead items before its visit; then, once it has come, `first` is called on it three
// times that far ahead, to ask for what it points to; `second` twice, for what those point
// to; and `third` once, for what those point to in turn.
template <class T, class First, class Second, class Third, class Visit>
void WalkAhead(IdTable<T>& table, First&& first, Second&& second, Third&& third, Visit&& visit) {
    constexpr auto d1 = static_cast<std::ptrdiff_t>(kWalkAhead), d2 = 2 * d1, d3 = 3 * d1, d4 = 4 * d1;
    const auto& items = table.InOrder();
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    auto item = [&](std::ptrdiff_t at) -> T& { return *items[static_cast<std::size_t>(at)].second; };
    auto within = [count](std::ptrdiff_t at) { return at >= 0 && at < count; };
    for (std::ptrdiff_t i = -d4; i < count; ++i) {
        if (within(i + d4)) Prefetch(&item(i + d4), sizeof(T));
        if (within(i + d3)) first(item(i + d3));
        if (within(i + d2)) second(item(i + d2));
        if (within(i + d1)) third(item(i + d1));
        if (i >= 0) visit(item(i));
    }
}

// The rotation about the view axis: where the object's x axis points in the plane.
float PlanarAngle(const Quaternion& rotation) {
    const Vector3 x = rotation * Vector3::Right();
    return std::atan2(x.y, x.x);
}

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2BodyType TypeFor(const Rigidbody2D* rigidbody) {
    if (!rigidbody) return b2_staticBody;
    return rigidbody->isKinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

PhysicsScene2D::PhysicsScene2D(Vector2 gravity)
    : world_(std::make_unique<b2World>(ToB2(gravity))),
      parkedWorld_(std::make_unique<b2World>(b2Vec2_zero)),
      parkedTree_(std::make_unique<b2DynamicTree>()) {}

PhysicsScene2D::~PhysicsScene2D() {
    for (const auto& [id, entry] : colliders_.InOrder()) entry->collider->scene_ = nullptr;
}

Vector2 PhysicsScene2D::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsScene2D::SetGravity(Vector2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsScene2D::Add(Collider2D& collider) {
    ColliderEntry& entry = colliders_[collider.GetInstanceID()];
    entry.collider = &collider;
    entry.transform = collider.transform();
    entry.id = collider.GetInstanceID();
    collider.scene_ = this;
    watched_[entry.id] = {&collider, &entry, collider.checkedBytes()};
    store_ = collider.gameObject()->store();
    added_.push_back(entry.id);
    ownersStale_ = true;
}

void PhysicsScene2D::Remove(Collider2D& collider) {
    ColliderEntry* entry = colliders_.Find(collider.GetInstanceID());
    if (!entry) return;
    collider.scene_ = nullptr;
    DestroyFixtures(*entry);
    Leave(*entry);
    watched_.Erase(entry->id);
    problems_.erase(entry->id);
    colliders_.Erase(entry->id);
    ownersStale_ = true;
}

void PhysicsScene2D::Add(Rigidbody2D& body) {
    rigidbodies_[body.GetInstanceID()] = &body;
    ownersStale_ = true;
}

void PhysicsScene2D::Remove(Rigidbody2D& body) {
    rigidbodies_.erase(body.GetInstanceID());
    ownersStale_ = true;
}

bool PhysicsScene2D::Contains(const Collider2D& collider) const {
    return collider.scene_ == this;
}

std::vector<ContactPair2D> PhysicsScene2D::Step(float seconds) {
    ++step_;
    SyncOwners();
    // The bodies a rigid body moves, and those one left, are brought up to date first; the
    // others only when the shape pass finds one of their colliders moved.
    for (Body* body : moving_) SyncBodyOnce(*body);
    for (const int id : released_) {
        if (Body* body = bodies_.Find(id)) SyncBodyOnce(*body);
    }
    released_.clear();
    // A collider sleeps between the steps that find it changed, and its transform wakes it
    // when it moves: a collider found asleep is checked on its own fields alone. One found
    // awake is synced, and what that reads is asked for too.
    WalkAhead(
        watched_, [](const Watched& w) { Prefetch(w.collider, w.colliderBytes); },
        [](const Watched& w) {
            if (!w.collider->asleep()) Prefetch(w.entry, sizeof(ColliderEntry));
        },
        [](const Watched& w) {
            if (w.collider->asleep()) return;
            const ColliderEntry& entry = *w.entry;
            entry.transform->Prefetch();
            Prefetch(entry.body, sizeof(Body));
            Prefetch(entry.fixtures.data(), entry.fixtures.data() + entry.fixtures.size());
        },
        [this](const Watched& w) {
            if (!w.collider->asleep() || !w.collider->FieldsAsBuilt()) SyncCollider(*w.entry);
        });
    for (Body* body : moving_) ApplyMass(*body);
    SyncParkedBodies();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (Body* body : moving_) WriteBack(*body);

    // Each list comes out in key order; a solid and a trigger pair never share a key (it holds
    // the trigger flag), so merging the two gives the whole list in order.
    std::vector<ContactPair2D> pairs;
    FindCollisions(pairs);
    const auto solids = static_cast<std::ptrdiff_t>(pairs.size());
    FindTriggers(pairs);
    std::inplace_merge(pairs.begin(), pairs.begin() + solids, pairs.end(), ByKey);
    return pairs;
}

// --- owners ---

void PhysicsScene2D::SyncOwners() {
    DropDeleted();
    const std::uint64_t hierarchy = store_ ? store_->hierarchyChanges() : 0;
    if (!ownersStale_ && hierarchy == hierarchySeen_) return;
    ownersStale_ = false;
    hierarchySeen_ = hierarchy;
    FindOwners();
}

// Rigid bodies deleted without being disabled (their bodies went with them). A collider
// leaves as it is deleted.
void PhysicsScene2D::DropDeleted() {
    if (std::erase_if(rigidbodies_, [](const auto& item) { return !item.second.GetEvenIfDestroying(); }) > 0) {
        ownersStale_ = true;
    }
}

void PhysicsScene2D::FindOwners() {
    Movers movers;
    for (const auto& [id, ref] : rigidbodies_) movers.emplace_back(ref.GetEvenIfDestroying()->gameObject(), ref.GetEvenIfDestroying());
    // One rigid body per object counts, the first by id, as when these were kept in a map.
    std::stable_sort(movers.begin(), movers.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    movers.erase(std::unique(movers.begin(), movers.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
                 movers.end());
    Carried carried;
    for (const auto& [object, rigidbody] : movers) Carry(*object->transform(), *rigidbody->gameObject(), movers, carried);

    // A collider belongs to its own object unless a rigid body carries it, so only those
    // carried now or before, and those that came since, can have changed hands.
    std::vector<int> changed = std::move(added_);
    added_.clear();
    for (const auto& [id, owner] : carried_) changed.push_back(id);
    for (const auto& [id, owner] : carried) changed.push_back(id);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const int id : changed) {
        if (ColliderEntry* entry = colliders_.Find(id)) FindOwner(*entry, carried, movers);
    }
    carried_ = std::move(carried);

    // Bodies left without colliders go, unless a rigid body holds them.
    for (const Body* body : moving_) {
        emptied_.push_back(body->id);
        released_.push_back(body->id);
    }
    moving_.clear();
    for (const auto& [object, rigidbody] : movers) moving_.push_back(&BodyFor(*rigidbody->gameObject(), rigidbody));
    std::sort(moving_.begin(), moving_.end(), [](const Body* x, const Body* y) { return x->id < y->id; });
    for (const int id : emptied_) {
        Body* body = bodies_.Find(id);
        if (!body || body->colliders > 0) continue;
        if (std::find(moving_.begin(), moving_.end(), body) != moving_.end()) continue;
        DestroyBody(*body->body);
        bodies_.Erase(id);
    }
    emptied_.clear();
}

void PhysicsScene2D::FindOwner(ColliderEntry& entry, const Carried& carried, const Movers& movers) {
    const auto found = carried.find(entry.id);
    const bool onMover = found != carried.end();
    GameObject* owner = onMover ? found->second : entry.collider->gameObject();
    Rigidbody2D* rigidbody = onMover ? MoverOf(movers, owner) : nullptr;
    const bool sameOwner = entry.body && entry.body->id == owner->GetInstanceID();
    if (sameOwner && entry.body->rigidbody == rigidbody) return;
    if (!sameOwner) DestroyFixtures(entry);
    Leave(entry);
    entry.body = &BodyFor(*owner, rigidbody);
    ++entry.body->colliders;
    entry.collider->WakeUp();
}

void PhysicsScene2D::Leave(ColliderEntry& entry) {
    if (!entry.body) return;
    if (--entry.body->colliders == 0) emptied_.push_back(entry.body->id);
    entry.body = nullptr;
}

Rigidbody2D* PhysicsScene2D::MoverOf(const Movers& movers, const GameObject* object) {
    const auto it = std::lower_bound(movers.begin(), movers.end(), object,
                                     [](const auto& mover, const GameObject* o) { return mover.first < o; });
    return it != movers.end() && it->first == object ? it->second : nullptr;
}

// The colliders at and below a rigid body's object belong to it, down to the next rigid body.
void PhysicsScene2D::Carry(const Transform& transform, GameObject& mover, const Movers& movers, Carried& carried) {
    for (const Collider2D* collider : transform.gameObject()->GetComponents<Collider2D>()) {
        carried[collider->GetInstanceID()] = &mover;
    }
    for (const Transform* child : transform.children()) {
        if (!MoverOf(movers, child->gameObject())) Carry(*child, mover, movers, carried);
    }
}

PhysicsScene2D::Body& PhysicsScene2D::BodyFor(GameObject& owner, Rigidbody2D* rigidbody) {
    Body& body = bodies_[owner.GetInstanceID()];
    body.rigidbody = rigidbody;
    if (!body.body) {
        body.id = owner.GetInstanceID();
        body.transform = owner.transform();
        body.applied = PoseOf(*body.transform);
        body.seenMoves = body.transform->moves();
        b2BodyDef def;
        def.type = TypeFor(rigidbody);
        body.type = static_cast<std::uint8_t>(def.type);
        def.position = ToB2(body.applied.position);
        def.angle = body.applied.angle;
        def.enabled = def.type != b2_staticBody;  // parked until it holds a solid collider
        body.parked = !def.enabled;
        body.body = (def.enabled ? *world_ : *parkedWorld_).CreateBody(&def);
        body.massChanged = true;
    }
    return body;
}

// --- bodies ---

PhysicsScene2D::Pose PhysicsScene2D::PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    return {{p.x, p.y}, PlanarAngle(t.rotation())};
}

void PhysicsScene2D::SyncBody(Body& body) {
    Rigidbody2D* rigidbody = body.rigidbody;
    const b2BodyType type = TypeFor(rigidbody);
    body.parkedMoved = false;
    if (body.type != type) {
        if (body.parked) MoveBody(body, false);  // only static bodies are parked
        body.body->SetType(type);
        body.type = static_cast<std::uint8_t>(type);
        body.massChanged = true;
        parkChecks_.push_back(body.id);
    }
    // An unmoved transform keeps the pose it had.
    if (body.transform->moves() != body.seenMoves) SyncPose(body);
    if (rigidbody) SyncSettings(body, *rigidbody);
}

void PhysicsScene2D::SyncPose(Body& body) {
    const Pose pose = PoseOf(*body.transform);
    body.seenMoves = body.transform->moves();
    if (pose == body.applied) return;
    body.applied = pose;
    if (body.parked) {
        // Most of a moving crowd of pieces is parked: its boxes and placed shapes follow in the
        // shape pass, and Box2D never hears of the pose.
        body.parkedMoved = true;
        return;
    }
    b2Body& b = *body.body;
    b.SetTransform(ToB2(pose.position), pose.angle);
    b.SetAwake(true);
}

void PhysicsScene2D::SyncSettings(Body& body, Rigidbody2D& rigidbody) {
    b2Body& b = *body.body;
    b.SetLinearDamping(rigidbody.drag);
    b.SetAngularDamping(rigidbody.angularDrag);
    b.SetGravityScale(rigidbody.gravityScale);
    b.SetBullet(rigidbody.collisionDetectionMode == CollisionDetectionMode2D::Continuous);
    if (b.IsFixedRotation() != rigidbody.fixedAngle) {
        b.SetFixedRotation(rigidbody.fixedAngle);
        body.massChanged = true;
    }
    if (rigidbody.velocitySet_) {
        b.SetLinearVelocity(ToB2(rigidbody.velocity_));
        b.SetAngularVelocity(rigidbody.angularVelocity_ * Mathf::Deg2Rad);
        b.SetAwake(true);
        rigidbody.velocitySet_ = false;
    }
}

void PhysicsScene2D::SyncBodyOnce(Body& body) {
    if (body.syncedStep == step_) return;
    body.syncedStep = step_;
    SyncBody(body);
}

// --- the shape pass ---

// The owner is the collider's object or above it, so its moves reach the collider's transform
// too, and wake it: a collider asleep has its body where it was, and its place in it.
void PhysicsScene2D::SyncCollider(ColliderEntry& entry) {
    SyncBodyOnce(*entry.body);
    SyncShapes(entry);
    entry.collider->KeepFieldsAsBuilt();
    entry.collider->Sleep(entry.transform);
}

void PhysicsScene2D::SyncShapes(ColliderEntry& entry) {
    Body& body = *entry.body;
    // The entry is at hand here, so the parked tree follows a moved parked body now.
    if (body.parkedMoved) {
        for (Fixture& record : entry.fixtures) MoveParked(record, body.applied);
    }
    Collider2D& collider = *entry.collider;
    // A collider is synced when it or its body moved, so its place in the body is worked out
    // afresh rather than kept: the entry stays on one cache line.
    std::string problem = collider.ShapesIn(FrameOf(entry), built_);
    if (entry.broken || !problem.empty()) Report(entry, std::move(problem));
    const bool same = std::equal(built_.begin(), built_.end(), entry.fixtures.begin(), entry.fixtures.end(),
                                 [](const Shape2D& shape, const Fixture& record) { return shape == record.shape; }) &&
                      collider.isTrigger == entry.trigger && collider.friction() == entry.friction &&
                      collider.bounciness() == entry.bounciness;
    if (same) return;
    DestroyFixtures(entry);
    entry.trigger = collider.isTrigger;
    entry.friction = collider.friction();
    entry.bounciness = collider.bounciness();
    BuildFixtures(entry, *body.body, built_);
    if (!entry.fixtures.empty()) parkChecks_.push_back(entry.body->id);
    body.massChanged = true;
}

void PhysicsScene2D::Report(ColliderEntry& entry, std::string problem) {
    entry.broken = !problem.empty();
    if (!entry.broken) {
        problems_.erase(entry.id);
        return;
    }
    std::string& said = problems_[entry.id];
    if (problem == said) return;
    Console::LogError(entry.collider->Description() + ": " + problem + "; the collider is broken");
    said = std::move(problem);
}

ShapeFrame PhysicsScene2D::FrameOf(const ColliderEntry& entry) {
    const Body& body = *entry.body;
    // The body has just read the owner's pose, so a collider on the owner itself (the usual
    // case) need not walk its parents for it again.
    const Pose pose = entry.transform == body.transform ? body.applied : PoseOf(*entry.transform);
    const Vector3 scale = entry.transform->lossyScale();
    const Vector2 inBody = Rotate(pose.position - body.applied.position, -body.applied.angle);
    return ShapeFrame(inBody, pose.angle - body.applied.angle, {scale.x, scale.y});
}

void PhysicsScene2D::BuildFixtures(ColliderEntry& entry, b2Body& body, std::span<const Shape2D> shapes) {
    // The parked tree points at the records, so they must not move while it does.
    entry.fixtures.reserve(shapes.size());
    for (const Shape2D& shape : shapes) {
        const B2Shape made(shape);
        b2FixtureDef def;
        def.shape = made.get();
        def.density = 1.0f;  // the rigid body's mass is set over the whole body afterwards
        def.friction = entry.friction;
        def.restitution = entry.bounciness;
        def.isSensor = entry.trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
        b2Fixture* fixture = body.CreateFixture(&def);
        Fixture& record = entry.fixtures.emplace_back();
        record.fixture = fixture;
        record.entry = &entry;
        record.shape = shape;
        if (!body.IsEnabled()) AddParked(record, entry.body->applied);
    }
}

void PhysicsScene2D::DestroyFixtures(ColliderEntry& entry) {
    if (!entry.fixtures.empty()) parkChecks_.push_back(entry.body->id);
    for (Fixture& record : entry.fixtures) {
        b2Body& body = *record.fixture->GetBody();
        if (!body.IsEnabled()) RemoveParked(record);
        body.DestroyFixture(record.fixture);
    }
    entry.fixtures.clear();
}

void PhysicsScene2D::ApplyMass(Body& body) {
    const Rigidbody2D* rigidbody = body.rigidbody;
    b2Body& b = *body.body;
    if (!rigidbody || b.GetType() != b2_dynamicBody) return;
    if (!body.massChanged && b.GetMass() == rigidbody->mass) return;
    body.massChanged = false;
    b2MassData mass;
    b.GetMassData(&mass);
    // Keep the shape's centre and spread the chosen mass over it evenly.
    if (mass.mass > 0.0f) mass.I *= rigidbody->mass / mass.mass;
    mass.mass = rigidbody->mass;
    b.SetMassData(&mass);
}

void PhysicsScene2D::SyncParkedBodies() {
    std::sort(parkChecks_.begin(), parkChecks_.end());
    parkChecks_.erase(std::unique(parkChecks_.begin(), parkChecks_.end()), parkChecks_.end());
    for (const int ownerId : parkChecks_) {
        if (Body* body = bodies_.Find(ownerId)) SyncParked(*body);
    }
    parkChecks_.clear();
}

// A body is parked while it is static and every fixture on it is a trigger's.
void PhysicsScene2D::SyncParked(Body& body) {
    const b2Body& b = *body.body;
    bool parked = b.GetType() == b2_staticBody;
    for (const b2Fixture* f = b.GetFixtureList(); f && parked; f = f->GetNext()) parked = f->IsSensor();
    if (parked != body.parked) MoveBody(body, parked);
}

void PhysicsScene2D::MoveBody(Body& body, bool parked) {
    b2Body& old = *body.body;
    // Box2D lists a body's fixtures newest first: the entries go back in the order they came.
    std::vector<ColliderEntry*> entries;
    for (const b2Fixture* f = old.GetFixtureList(); f; f = f->GetNext()) {
        ColliderEntry* entry = &EntryOf(*f);
        if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
    }
    std::reverse(entries.begin(), entries.end());
    b2BodyDef def;
    def.type = old.GetType();
    def.position = ToB2(body.applied.position);  // what Box2D was told, or would have been
    def.angle = body.applied.angle;
    def.enabled = !parked;
    DestroyBody(old);
    body.body = (parked ? *parkedWorld_ : *world_).CreateBody(&def);
    body.parked = parked;
    for (ColliderEntry* entry : entries) {
        std::vector<Shape2D> shapes;
        for (const Fixture& record : entry->fixtures) shapes.push_back(record.shape);
        entry->fixtures.clear();  // they went with the old body
        BuildFixtures(*entry, *body.body, shapes);
    }
}

PhysicsScene2D::ColliderEntry& PhysicsScene2D::EntryOf(const b2Fixture& fixture) {
    // Box2D hands out a fixture's user data only through a call that is not const; it only reads here.
    return *reinterpret_cast<ColliderEntry*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Every fixture is made by BuildFixtures, which records it in its entry.
PhysicsScene2D::Fixture& PhysicsScene2D::RecordOf(const b2Fixture& fixture) {
    auto& records = EntryOf(fixture).fixtures;
    return *std::find_if(records.begin(), records.end(), [&fixture](const Fixture& r) { return r.fixture == &fixture; });
}

b2AABB PhysicsScene2D::PlaceParked(Fixture& record, const Pose& pose) {
    const Shape2D placed = Placed(record.shape, ToB2(pose.position), pose.angle);
    record.placedCentre = placed.corners[0];
    return BoxOf(placed);
}

void PhysicsScene2D::AddParked(Fixture& record, const Pose& pose) {
    record.parkedProxy = parkedTree_->CreateProxy(PlaceParked(record, pose), &record);
}

void PhysicsScene2D::RemoveParked(Fixture& record) {
    if (record.parkedProxy < 0) return;
    parkedTree_->DestroyProxy(record.parkedProxy);
    record.parkedProxy = -1;
}

void PhysicsScene2D::MoveParked(Fixture& record, const Pose& pose) {
    if (record.parkedProxy < 0) return;
    parkedTree_->MoveProxy(record.parkedProxy, PlaceParked(record, pose), b2Vec2_zero);
}

Shape2D PhysicsScene2D::PlacedShapeOf(const Fixture& record) {
    const Shape2D& shape = record.shape;
    if (shape.kind == Shape2D::Kind::Circle) return Shape2D::Circle(record.placedCentre, shape.radius);
    const Pose& pose = record.entry->body->applied;
    return Placed(shape, ToB2(pose.position), pose.angle);
}

void PhysicsScene2D::DestroyBody(b2Body& body) {
    if (!body.IsEnabled()) {
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) RemoveParked(RecordOf(*f));
    }
    body.GetWorld()->DestroyBody(&body);
}

// --- pass 4: write back ---

void PhysicsScene2D::WriteBack(Body& body) {
    Rigidbody2D* rigidbody = body.rigidbody;
    const b2Body& b = *body.body;
    if (!rigidbody || b.GetType() == b2_staticBody) return;
    rigidbody->velocity_ = FromB2(b.GetLinearVelocity());
    rigidbody->angularVelocity_ = b.GetAngularVelocity() * Mathf::Rad2Deg;
    const Pose now{FromB2(b.GetPosition()), b.GetAngle()};
    if (now == body.applied) return;
    Transform& t = *body.transform;
    t.SetPosition({now.position.x, now.position.y, t.position().z});
    if (now.angle != body.applied.angle) t.SetRotation(Quaternion::AngleAxis(now.angle * Mathf::Rad2Deg, Vector3::Forward()));
    // What the transform now reads, so that the next step sees no move by code.
    body.applied = PoseOf(t);
    body.seenMoves = t.moves();
}

// --- pass 5: contacts ---

namespace {

ContactPair2D MakePair(Collider2D* x, int idX, Collider2D* y, int idY, bool trigger) {
    ContactPair2D pair;
    if (idX > idY) {
        std::swap(x, y);
        std::swap(idX, idY);
    }
    pair.a = x;
    pair.b = y;
    pair.idA = idX;
    pair.idB = idY;
    pair.trigger = trigger;
    return pair;
}

}  // namespace

void PhysicsScene2D::FindCollisions(std::vector<ContactPair2D>& pairs) const {
    std::set<std::pair<int, int>> seen;
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!c->IsTouching() || fa->IsSensor() || fb->IsSensor()) continue;
        const ColliderEntry* ea = &EntryOf(*fa);
        const ColliderEntry* eb = &EntryOf(*fb);
        if (!seen.insert({std::min(ea->id, eb->id), std::max(ea->id, eb->id)}).second) continue;

        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B; ours from pair.a to pair.b.
        const float flip = ea->id < eb->id ? 1.0f : -1.0f;
        ContactPair2D pair = MakePair(ea->collider, ea->id, eb->collider, eb->id, false);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            pair.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal) * flip});
        }
        pairs.push_back(std::move(pair));
    }
    std::sort(pairs.begin(), pairs.end(), ByKey);
}

void PhysicsScene2D::FindTriggers(std::vector<ContactPair2D>& pairs) {
    // A trigger pair needs a rigid body on at least one side: colliders without one never
    // meet, however they overlap (a crowd of static triggers stays parked until the tool's
    // kinematic contact area touches it). So only fixtures of moving bodies ask Box2D's tree
    // and the parked tree what their boxes touch, and the exact test, run from the trigger's
    // side, decides. Two triggers each test the other: the pair counts if either says so.
    struct Found {
        int low, high;
        const ColliderEntry* a;
        const ColliderEntry* b;
        auto Ids() const { return std::pair(low, high); }
    };
    std::vector<Found> found;
    auto add = [&found](const ColliderEntry& x, const ColliderEntry& y) {
        const bool xFirst = x.id < y.id;
        const ColliderEntry& low = xFirst ? x : y;
        const ColliderEntry& high = xFirst ? y : x;
        found.push_back({low.id, high.id, &low, &high});
    };
    struct Query final : b2QueryCallback {
        const b2Fixture* mover = nullptr;
        const b2DynamicTree* parked = nullptr;
        std::vector<b2Fixture*> touched;          // in the stepped world
        std::vector<const Fixture*> parkedTouched;  // in the parked tree: all triggers
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != mover->GetBody()) touched.push_back(fixture);
            return true;
        }
        bool QueryCallback(int32 proxy) {
            parkedTouched.push_back(static_cast<const Fixture*>(parked->GetUserData(proxy)));
            return true;
        }
    } query;
    query.parked = parkedTree_.get();
    b2Transform nowhere;  // a parked shape is tested where it lies, with no pose of its own
    nowhere.SetIdentity();
    for (const Body* body : moving_) {
        for (b2Fixture* mover = body->body->GetFixtureList(); mover; mover = mover->GetNext()) {
            if (mover->GetBody()->GetType() == b2_staticBody) continue;
            const ColliderEntry& entry = EntryOf(*mover);
            const b2Shape& moverShape = *mover->GetShape();
            const b2Transform& moverAt = mover->GetBody()->GetTransform();
            query.mover = mover;
            query.touched.clear();
            query.parkedTouched.clear();
            b2AABB box = mover->GetAABB(0);
            box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
            box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
            world_->QueryAABB(&query, box);
            parkedTree_->Query(&query, box);
            auto touches = [&](const b2Shape* otherShape, const b2Transform& otherAt, bool otherTrigger) {
                return (entry.trigger && b2TestOverlap(&moverShape, 0, otherShape, 0, moverAt, otherAt)) ||
                       (otherTrigger && b2TestOverlap(otherShape, 0, &moverShape, 0, otherAt, moverAt));
            };
            for (const b2Fixture* other : query.touched) {
                const ColliderEntry& otherEntry = EntryOf(*other);
                if (touches(other->GetShape(), other->GetBody()->GetTransform(), otherEntry.trigger)) add(entry, otherEntry);
            }
            for (const Fixture* other : query.parkedTouched) {
                const B2Shape otherShape(PlacedShapeOf(*other));
                if (touches(otherShape.get(), nowhere, true)) add(entry, *other->entry);
            }
        }
    }
    // Two moving triggers find each other twice, and a collider of several fixtures once per
    // fixture.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.Ids() < y.Ids(); });
    found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.Ids() == y.Ids(); }),
                found.end());
    pairs.reserve(pairs.size() + found.size());
    for (const Found& f : found) {
        pairs.push_back(MakePair(f.a->collider, f.low, f.b->collider, f.high, true));
    }
}

}  // namespace engine
