// Surface properties that 2D colliders share: how much they grip and how much they bounce.
// A material is a resource ("Physics/Rubber" finds Physics/Rubber.physicsmaterial, a JSON object
// {"friction": 0.4, "bounciness": 0}); colliders hold it through their `sharedMaterial`, so
// changing one material changes every collider that uses it at the next physics step.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct PhysicsMaterial2D {
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    std::string name;
    float friction = kDefaultFriction;      // Coulomb friction coefficient, >= 0
    float bounciness = kDefaultBounciness;  // restitution, 0 (no bounce) .. 1 (elastic)

    // Reads a material file; nullptr when it is not a JSON object of numbers.
    static std::shared_ptr<PhysicsMaterial2D> LoadFile(const std::string& file);
};

}  // namespace engine
