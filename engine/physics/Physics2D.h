// The 2D physics settings of the running engine, for game code: gravity, and the physics
// scene that colliders and rigid bodies join.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class PhysicsScene2D;

class Physics2D {
public:
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};  // world units per second squared

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // The current engine's physics scene, or nullptr without a running engine.
    static PhysicsScene2D* Scene();
};

}  // namespace engine
