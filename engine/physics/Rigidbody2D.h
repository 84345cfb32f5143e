// Makes its object (and the 2D colliders on it and its children) a moving body in Box2D.
// A dynamic body falls under gravity and is pushed by collisions, and the physics step
// writes its position and angle back into the transform; a kinematic body moves only where
// code puts it (through its transform or its velocity) and pushes dynamic bodies aside.
// Either kind follows its transform when code moves it between steps.
//
// `interpolation` is kept for scene files and copies; transforms show the state of the last
// physics step (no smoothing between steps).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D final : public Component {
public:
    bool isKinematic = false;
    float mass = 1.0f;             // kilograms, > 0
    float drag = 0.0f;             // linear damping, per second, >= 0
    float angularDrag = 0.05f;     // angular damping, per second, >= 0
    float gravityScale = 1.0f;     // multiple of the world's gravity
    bool fixedAngle = false;       // physics never turns the body
    RigidbodyInterpolation2D interpolation = RigidbodyInterpolation2D::None;
    // Continuous: fast bodies are swept so they cannot tunnel through thin colliders.
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

    // World units per second, as of the last physics step or the last SetVelocity.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyPass2D;  // hands the velocity to Box2D and back
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    bool velocitySet_ = false;  // handed to Box2D at the next step
};

}  // namespace engine
