// Sprite particles: while emission is on, the system emits `emissionRate` particles a second
// from its object's position (within `shapeRadius`), each flying off at `startSpeed` in a
// direction within `spreadAngle` of the object's up axis, pulled down by gravity, taking
// `startColor`, and fading out over its `startLifetime`. Particles live in world space:
// moving the emitter later does not move them. They face the camera and are drawn as one
// item of the draw order (the system's material, sorting order and depth).
// Simulation follows game time (Update); random choices come from engine::Random. A slow
// machine's render quality emits and keeps alive only its share of the particles.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem final : public Renderer {
public:
    static constexpr float kEarthGravity = 9.81f;  // world units per second squared

    bool emissionEnabled = true;
    float emissionRate = 10.0f;      // particles per second of game time, >= 0
    int maxParticles = 1000;         // emission stops while this many are alive
    float startLifetime = 1.0f;      // seconds
    float startSpeed = 1.0f;         // world units per second
    float startSize = 0.1f;          // world units, the particle's width
    Color startColor = Color::White();
    float gravityModifier = 0.0f;    // times kEarthGravity, downwards (world -y)
    float spreadAngle = 30.0f;       // degrees, the width of the cone of directions; 360: all
    float shapeRadius = 0.0f;        // world units: particles start within this disc
    bool fadeOut = true;             // alpha falls to 0 over each particle's life
    std::shared_ptr<Sprite> sprite;  // none: the material's main texture, or a plain square

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        Color color;
    };

    // Emission on and off; particles already out live on.
    void Play() { emissionEnabled = true; }
    void Stop() { emissionEnabled = false; }
    // Removes every particle now.
    void Clear();
    // Emits `count` particles at once, whatever the emission flag.
    void Emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Update() override;
    void Draw(SpriteBatch& batch) override;

private:
    void Simulate(float deltaTime);

    std::vector<Particle> particles_;
    float emissionDebt_ = 0.0f;  // particles owed by the rate, carried between frames
};

}  // namespace engine
