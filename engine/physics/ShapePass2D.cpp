#include "engine/physics/ShapePass2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/BodyPass2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The pass visits every collider, and with thousands of them it waits on memory for each:
// what an item's visit reads is asked for a few items ahead.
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

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// A collider sleeps between the steps that find it changed, and its transform wakes it when
// it moves: a collider found asleep is checked on its own fields alone. One found awake is
// synced, and what that reads is asked for too.
void ShapePass2D::Run() {
    using Watched = WatchedCollider2D;
    WalkAhead(
        world_.watched(), [](const Watched& w) { Prefetch(w.collider, w.colliderBytes); },
        [](const Watched& w) {
            if (!w.collider->asleep()) Prefetch(w.record, sizeof(ColliderRecord2D));
        },
        [](const Watched& w) {
            if (w.collider->asleep()) return;
            const ColliderRecord2D& record = *w.record;
            record.transform->Prefetch();
            Prefetch(record.body, sizeof(BodyRecord2D));
            Prefetch(record.fixtures.data(), record.fixtures.data() + record.fixtures.size());
        },
        [this](const Watched& w) {
            if (!w.collider->asleep() || !w.collider->FieldsAsBuilt()) SyncCollider(*w.record);
        });
}

// The owner is the collider's object or above it, so its moves reach the collider's transform
// too, and wake it: a collider asleep has its body where it was, and its place in it.
void ShapePass2D::SyncCollider(ColliderRecord2D& collider) {
    bodies_.SyncOnce(*collider.body);
    SyncShapes(collider);
    collider.collider->KeepFieldsAsBuilt();
    collider.collider->Sleep(collider.transform);
}

void ShapePass2D::SyncShapes(ColliderRecord2D& record) {
    BodyRecord2D& body = *record.body;
    // The record is at hand here, so the parked tree follows a moved parked body now.
    if (body.parkedMoved) {
        for (FixtureRecord2D& fixture : record.fixtures) world_.parked().Move(fixture, body.applied);
    }
    Collider2D& collider = *record.collider;
    // A collider is synced when it or its body moved, so its place in the body is worked out
    // afresh rather than kept: the record stays on one cache line.
    std::string problem = collider.ShapesIn(FrameOf(record), built_);
    if (record.broken || !problem.empty()) Report(record, std::move(problem));
    const bool same =
        std::equal(built_.begin(), built_.end(), record.fixtures.begin(), record.fixtures.end(),
                   [](const Shape2D& shape, const FixtureRecord2D& fixture) { return shape == fixture.shape; }) &&
        collider.isTrigger == record.trigger && collider.friction() == record.friction &&
        collider.bounciness() == record.bounciness;
    if (same) return;
    world_.DestroyFixtures(record);
    record.trigger = collider.isTrigger;
    record.friction = collider.friction();
    record.bounciness = collider.bounciness();
    world_.BuildFixtures(record, *body.body, built_);
    if (!record.fixtures.empty()) world_.CheckParked(body);
    body.massChanged = true;
}

void ShapePass2D::Report(ColliderRecord2D& record, std::string problem) {
    record.broken = !problem.empty();
    if (!record.broken) {
        problems_.erase(record.id);
        return;
    }
    std::string& said = problems_[record.id];
    if (problem == said) return;
    Console::LogError(record.collider->Description() + ": " + problem + "; the collider is broken");
    said = std::move(problem);
}

ShapeFrame ShapePass2D::FrameOf(const ColliderRecord2D& record) {
    const BodyRecord2D& body = *record.body;
    // The body has just read the owner's pose, so a collider on the owner itself (the usual
    // case) need not walk its parents for it again.
    const Pose2D pose = record.transform == body.transform ? body.applied : PhysicsWorld2D::PoseOf(*record.transform);
    const Vector3 scale = record.transform->lossyScale();
    const Vector2 inBody = Rotate(pose.position - body.applied.position, -body.applied.angle);
    return ShapeFrame(inBody, pose.angle - body.applied.angle, {scale.x, scale.y});
}

}  // namespace engine
