#include "engine/physics/ContactPass2D.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/physics/Box2DShape.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

bool ByKey(const ContactPair2D& x, const ContactPair2D& y) { return x.Key() < y.Key(); }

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

std::vector<ContactPair2D> ContactPass2D::Run(const std::vector<BodyRecord2D*>& moving) const {
    // Each list comes out in key order; a solid and a trigger pair never share a key (it holds
    // the trigger flag), so merging the two gives the whole list in order.
    std::vector<ContactPair2D> pairs;
    FindCollisions(pairs);
    const auto solids = static_cast<std::ptrdiff_t>(pairs.size());
    FindTriggers(moving, pairs);
    std::inplace_merge(pairs.begin(), pairs.begin() + solids, pairs.end(), ByKey);
    return pairs;
}

void ContactPass2D::FindCollisions(std::vector<ContactPair2D>& pairs) const {
    std::set<std::pair<int, int>> seen;
    for (const b2Contact* c = world_.stepped().GetContactList(); c; c = c->GetNext()) {
        const b2Fixture* fa = c->GetFixtureA();
        const b2Fixture* fb = c->GetFixtureB();
        if (!c->IsTouching() || fa->IsSensor() || fb->IsSensor()) continue;
        const ColliderRecord2D& ra = PhysicsWorld2D::RecordOf(*fa);
        const ColliderRecord2D& rb = PhysicsWorld2D::RecordOf(*fb);
        if (!seen.insert({std::min(ra.id, rb.id), std::max(ra.id, rb.id)}).second) continue;

        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B; ours from pair.a to pair.b.
        const float flip = ra.id < rb.id ? 1.0f : -1.0f;
        ContactPair2D pair = MakePair(ra.collider, ra.id, rb.collider, rb.id, false);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            pair.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal) * flip});
        }
        pairs.push_back(std::move(pair));
    }
    std::sort(pairs.begin(), pairs.end(), ByKey);
}

// The exact test is run from the trigger's side. Two triggers each test the other: the pair
// counts if either says so.
void ContactPass2D::FindTriggers(const std::vector<BodyRecord2D*>& moving, std::vector<ContactPair2D>& pairs) const {
    struct Found {
        int low, high;
        const ColliderRecord2D* a;
        const ColliderRecord2D* b;
        auto Ids() const { return std::pair(low, high); }
    };
    std::vector<Found> found;
    auto add = [&found](const ColliderRecord2D& x, const ColliderRecord2D& y) {
        const bool xFirst = x.id < y.id;
        const ColliderRecord2D& low = xFirst ? x : y;
        const ColliderRecord2D& high = xFirst ? y : x;
        found.push_back({low.id, high.id, &low, &high});
    };
    struct Query final : b2QueryCallback {
        const b2Fixture* mover = nullptr;
        std::vector<b2Fixture*> touched;  // in the stepped world
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != mover->GetBody()) touched.push_back(fixture);
            return true;
        }
    } query;
    std::vector<const FixtureRecord2D*> parkedTouched;  // all triggers
    b2Transform nowhere;  // a parked shape is tested where it lies, with no pose of its own
    nowhere.SetIdentity();
    for (const BodyRecord2D* body : moving) {
        for (const b2Fixture* mover = body->body->GetFixtureList(); mover; mover = mover->GetNext()) {
            if (mover->GetBody()->GetType() == b2_staticBody) continue;
            const ColliderRecord2D& record = PhysicsWorld2D::RecordOf(*mover);
            const b2Shape& moverShape = *mover->GetShape();
            const b2Transform& moverAt = mover->GetBody()->GetTransform();
            query.mover = mover;
            query.touched.clear();
            parkedTouched.clear();
            b2AABB box = mover->GetAABB(0);
            box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
            box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
            world_.stepped().QueryAABB(&query, box);
            world_.parked().Query(box, parkedTouched);
            auto touches = [&](const b2Shape* otherShape, const b2Transform& otherAt, bool otherTrigger) {
                return (record.trigger && b2TestOverlap(&moverShape, 0, otherShape, 0, moverAt, otherAt)) ||
                       (otherTrigger && b2TestOverlap(otherShape, 0, &moverShape, 0, otherAt, moverAt));
            };
            for (const b2Fixture* other : query.touched) {
                const ColliderRecord2D& otherRecord = PhysicsWorld2D::RecordOf(*other);
                if (touches(other->GetShape(), other->GetBody()->GetTransform(), otherRecord.trigger)) add(record, otherRecord);
            }
            for (const FixtureRecord2D* other : parkedTouched) {
                const Box2DShape otherShape(ParkedTree2D::PlacedShapeOf(*other));
                if (touches(otherShape.get(), nowhere, true)) add(record, *other->owner);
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
