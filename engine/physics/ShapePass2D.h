// The shape pass of a 2D physics step, over every collider: each one's geometry in its body's
// frame is compared with what was built, and its fixtures are rebuilt only when it, the
// trigger flag or the material changed. A collider then sleeps until its transform moves or
// its fields change, and one found asleep is checked on its own fields alone. A collider that
// cannot take part says why on the console once, and again only when the reason changes.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsRecords2D.h"

namespace engine {

class BodyPass2D;
class PhysicsWorld2D;

class ShapePass2D {
public:
    ShapePass2D(PhysicsWorld2D& world, BodyPass2D& bodies) : world_(world), bodies_(bodies) {}

    void Run();
    // The collider left: what it said is forgotten.
    void Forget(int colliderId) { problems_.erase(colliderId); }

private:
    // Brings a collider's body and fixtures up to date, then lets it sleep until it changes.
    void SyncCollider(ColliderRecord2D& collider);
    void SyncShapes(ColliderRecord2D& collider);
    // `problem` is empty when the collider can take part.
    void Report(ColliderRecord2D& collider, std::string problem);
    static ShapeFrame FrameOf(const ColliderRecord2D& collider);

    PhysicsWorld2D& world_;
    BodyPass2D& bodies_;
    std::vector<Shape2D> built_;                     // this step's shapes of one collider, reused
    std::unordered_map<int, std::string> problems_;  // what broken colliders said, by collider id
};

}  // namespace engine
