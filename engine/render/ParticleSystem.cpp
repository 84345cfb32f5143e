/*
 * Ages, moves and emits particles in world space, then draws the living ones as camera-facing
 * quads. Update hands the frame's game time to Simulate, which moves particles, drops the expired
 * ones and turns the emission rate into a whole count for Emit. Draw reads the same list and puts
 * its quads into one batch item. The fraction of a particle still owed is carried from one step to
 * the next.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem) {
    d.Base<Renderer>();
    d.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    d.Field("emissionRate", &ParticleSystem::emissionRate);
    d.Field("maxParticles", &ParticleSystem::maxParticles);
    d.Field("startLifetime", &ParticleSystem::startLifetime);
    d.Field("startSpeed", &ParticleSystem::startSpeed);
    d.Field("startSize", &ParticleSystem::startSize);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("gravityModifier", &ParticleSystem::gravityModifier);
    d.Field("spreadAngle", &ParticleSystem::spreadAngle);
    d.Field("shapeRadius", &ParticleSystem::shapeRadius);
    d.Field("fadeOut", &ParticleSystem::fadeOut);
    d.Field("sprite", &ParticleSystem::sprite);
    d.Operation("Play", &ParticleSystem::Play);
    d.Operation("Stop", &ParticleSystem::Stop);
    d.Operation("Clear", &ParticleSystem::Clear);
    d.Operation("Emit", &ParticleSystem::Emit);
}

// The owed fraction goes too, so emission restarts from nothing after a clear.
void ParticleSystem::Clear() {
    particles_.clear();
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 axis = rotation * Vector3::Forward();  // the view axis the spread turns about
    // The angle is drawn evenly to both sides of up: a spread of 30 gives -15 to 15 degrees.
    const float halfSpread = std::min(spreadAngle, 360.0f) * 0.5f;
    // A slow machine keeps fewer alive (RenderQuality).
    const int most = static_cast<int>(std::ceil(static_cast<float>(maxParticles) * RenderSystem::ParticleShare()));
    // The count is read again on each pass, so the limit holds within one call. Particles beyond
    // it are dropped, not owed; a count of zero or less emits nothing.
    for (int i = 0; i < count && particleCount() < most; ++i) {
        Particle p;
        const float angle = Random::Range(-halfSpread, halfSpread);
        p.velocity = Quaternion::AngleAxis(angle, axis) * up * startSpeed;
        // Uniform over the disc: the radius grows with the square root of a uniform draw.
        const float r = shapeRadius * std::sqrt(Random::Value());
        const float theta = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        p.position = origin + right * (r * std::cos(theta)) + up * (r * std::sin(theta));
        // The floor keeps the fade in Draw from dividing by zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
    const Vector3 gravity(0, -kEarthGravity * gravityModifier, 0);
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Velocity changes before position, so this step's gravity already acts on this step's
        // move.
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    // Expired particles go before Emit runs, which frees their places under the limit and leaves
    // Draw with ages below the lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emissionEnabled) {
        emissionDebt_ = 0.0f;
        return;
    }
    // At a rate of 10 with a full share, a step of 0.25 s owes 2.5: two are emitted and 0.5 waits
    // for the next step.
    emissionDebt_ += std::max(emissionRate, 0.0f) * RenderSystem::ParticleShare() * deltaTime;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Draw(SpriteBatch& batch) {
    if (particles_.empty()) return;
    const Material& m = drawingMaterial();
    const std::shared_ptr<Texture>& picture = sprite ? sprite->texture : m.mainTexture;
    GpuTexture* texture = picture ? picture->UploadedCopy() : nullptr;
    // A picture without a GPU copy draws nothing, rather than plain squares of the tint.
    if (picture && !texture) return;
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    // Height over width, as startSize is the width: a 32 x 64 sprite gives 2.
    const float aspect = sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1.0f;
    // Particles face the camera: their quads lie along the camera's right and up axes.
    const Vector3 halfRight = batch.view().right * (startSize * 0.5f);
    const Vector3 halfUp = batch.view().up * (startSize * aspect * 0.5f);
    BeginItem(batch, texture);
    for (const Particle& p : particles_) {
        Color color = p.color * m.color;
        if (fadeOut) color.a *= 1.0f - p.age / p.lifetime;
        const Vector3 corners[4] = {p.position - halfRight - halfUp, p.position + halfRight - halfUp,
                                    p.position + halfRight + halfUp, p.position - halfRight + halfUp};
        batch.AddQuad(corners, uv, Color32::From(color));
    }
}

}  // namespace engine
