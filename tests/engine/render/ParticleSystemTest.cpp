/*
 * Runs a particle system through fixed steps of a sixtieth of a second and checks how many
 * particles are alive, where they are and how bright they look. Each test builds its system with
 * MakeSystem, sets its fields, then feeds it either over time through Step or at once through
 * Emit. Tests that count or follow particular particles across steps turn timed emission off, so
 * that only emitted bursts are present.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using namespace wooltest;

class ParticleSystemTest : public RenderTest {
protected:
    // The one-second lifetime equals 60 default steps, which the step counts in the tests rely on.
    ParticleSystem* MakeSystem() {
        auto* object = engine::GameObject::Create("Particles");
        auto* system = object->AddComponent<ParticleSystem>();
        system->startLifetime = 1.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, HelloEmitsAtItsRate) {
    auto* particles = MakeSystem();
    particles->emissionRate = 30.0f;
    Step(30);  // half a second
    EXPECT_EQ(particles->particleCount(), 15);
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesButNotOldOnes) {
    auto* particles = MakeSystem();
    particles->emissionRate = 60.0f;
    Step(10);
    particles->Stop();
    const int alive = particles->particleCount();
    EXPECT_GT(alive, 0);
    Step(10);
    EXPECT_EQ(particles->particleCount(), alive);
    // With the 10 steps already run since Stop, even the youngest particle is 70 steps old, past
    // its 60.
    Step(60);  // past their one-second life
    EXPECT_EQ(particles->particleCount(), 0);
    particles->Play();
    Step(6);
    // At 60 a second each step adds one particle, so six steps give six: the time spent stopped
    // builds up no backlog.
    EXPECT_EQ(particles->particleCount(), 6);
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticle) {
    auto* particles = MakeSystem();
    particles->emissionEnabled = false;
    particles->Emit(20);
    EXPECT_EQ(particles->particleCount(), 20);
    particles->Clear();
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    auto* particles = MakeSystem();
    particles->maxParticles = 5;
    particles->Emit(50);
    EXPECT_EQ(particles->particleCount(), 5);
}

// A slow machine's render quality keeps its share of the particles: of the rate and of the
// most alive at once; with none, nothing new is emitted.
TEST_F(ParticleSystemTest, TheRenderQualitysShareOfParticles) {
    struct Case {
        float share;
        int afterHalfASecond;  // at 30 a second
        int mostOf10;
    };
    // Emission counts whole particles: a share of 0.5 gives 15 a second, so 7.5 after half a
    // second reads as 7, and 0.25 gives 3.75, read as 3. The cap does not round down: a quarter of
    // 10 is 2.5 and allows 3.
    for (const Case& c : {Case{1.0f, 15, 10}, Case{0.5f, 7, 5}, Case{0.25f, 3, 3}, Case{0.0f, 0, 0}}) {
        SCOPED_TRACE(c.share);
        engine::RenderSystem::Current()->SetQuality({1.0f, c.share});
        auto* particles = MakeSystem();
        particles->emissionRate = 30.0f;
        Step(30);
        EXPECT_EQ(particles->particleCount(), c.afterHalfASecond);
        particles->Clear();
        particles->emissionEnabled = false;
        particles->maxParticles = 10;
        particles->Emit(50);
        EXPECT_EQ(particles->particleCount(), c.mostOf10);
        engine::Object::Destroy(particles->gameObject());
        Step();
    }
}

TEST_F(ParticleSystemTest, SpeedGravityAndColourAtStart) {
    auto* particles = MakeSystem();
    particles->emissionEnabled = false;
    // Without spread the particle leaves straight up, so x must stay at 0.
    particles->spreadAngle = 0.0f;
    particles->startSpeed = 2.0f;
    particles->gravityModifier = 1.0f;
    particles->startColor = Color::Red();
    particles->Emit(1);
    Step(30, 1.0f / 60.0f);
    const auto& p = particles->particles().front();
    EXPECT_EQ(p.color, Color::Red());
    EXPECT_NEAR(p.position.x, 0.0f, 1e-4f);
    // Straight up at 2 units a second, pulled down at 9.81: after 0.5 s, near 1 - 1.23.
    EXPECT_NEAR(p.position.y, 2.0f * 0.5f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(p.velocity.y, 0.0f);
}

TEST_F(ParticleSystemTest, SeededRandomnessRepeats) {
    auto run = [this] {
        // Seeding inside the lambda starts both runs from the same random sequence.
        engine::Random::Seed(77);
        auto* particles = MakeSystem();
        particles->spreadAngle = 360.0f;
        particles->shapeRadius = 1.0f;
        particles->emissionEnabled = false;
        particles->Emit(5);
        Step(3);
        std::vector<engine::Vector3> positions;
        for (const auto& p : particles->particles()) positions.push_back(p.position);
        engine::Object::DestroyImmediate(particles->gameObject());
        return positions;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Guards against a trivial pass: particles all in one place would also repeat.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(ParticleSystemTest, ParticlesFadeOverTheirLife) {
    // Over black, the red channel read below follows the particle's opacity.
    MakeCamera("Camera", Color::Black());
    auto* particles = MakeSystem();
    particles->emissionEnabled = false;
    particles->startSpeed = 0.0f;
    particles->startSize = 2.0f;
    particles->Emit(1);
    const int fresh = At(Frame(), 0, 0).r;
    // Frame already ran one step, so this makes 30 of 60 and leaves about half of 255, near 128.
    // Capture then reads the screen without a further step.
    Step(29);  // about half their life gone
    const int older = At(Capture(), 0, 0).r;
    EXPECT_GT(fresh, 240);
    EXPECT_NEAR(older, 128, 12);
}

}  // namespace
