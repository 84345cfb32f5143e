/*
 * Reaches the current engine's 2D physics scene; without one, gravity reads as the default and
 * setting it has no effect.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/physics/Physics2DModule.h"

namespace engine {

PhysicsScene2D* Physics2D::Scene() {
    if (!Engine::HasCurrent()) return nullptr;
    // Looked up anew on each call, so the result follows the current engine.
    auto* module = Engine::Current().GetModule<Physics2DModule>();
    return module ? &module->scene() : nullptr;
}

Vector2 Physics2D::gravity() {
    const PhysicsScene2D* scene = Scene();
    return scene ? scene->gravity() : kDefaultGravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (PhysicsScene2D* scene = Scene()) scene->SetGravity(gravity);
}

}  // namespace engine
