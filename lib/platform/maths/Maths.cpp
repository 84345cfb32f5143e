/*
 * Draws random values from the engine's shared generator and computes signed angle differences.
 * Each draw advances that generator, so changing the number or order of draws changes what a
 * seeded run produces afterwards.
 */
#include "lib/platform/maths/Maths.h"

#include <cmath>
#include <limits>

#include "engine/math/Random.h"

namespace lib {

bool Maths::RandomChance(float frac) { return frac >= engine::Random::Range(0.0f, 1.0f); }

int Maths::RandomInt(int min, int max) {
    // An empty or reversed range gives min without drawing, so the generator does not advance.
    if (max <= min) return min;
    // The engine's integer range leaves out its upper end; widen it by one without overflowing.
    if (max < std::numeric_limits<int>::max()) return engine::Random::Range(min, max + 1);
    // Reached when max is the largest int, where max + 1 would overflow; the wider type holds the
    // whole range.
    return static_cast<int>(std::uniform_int_distribution<long long>(min, max)(engine::Random::Generator()));
}

float Maths::RandomFloat(float min, float max) { return engine::Random::Range(min, max); }

engine::Vector2 Maths::RandomFloat2(float min, float max) {
    const float v = RandomFloat(min, max);
    return {v, v};
}

engine::Vector3 Maths::RandomFloat3(float min, float max) {
    const float v = RandomFloat(min, max);
    return {v, v, v};
}

engine::Vector2 Maths::RandomFloats2(float min, float max) {
    const float x = RandomFloat(min, max);
    const float y = RandomFloat(min, max);
    return {x, y};
}

engine::Vector3 Maths::RandomFloats3(float min, float max) {
    const float x = RandomFloat(min, max);
    const float y = RandomFloat(min, max);
    const float z = RandomFloat(min, max);
    return {x, y, z};
}

int Maths::RandomSign() { return engine::Random::Range(0.0f, 1.0f) < 0.5f ? 1 : -1; }

float Maths::RotationDiffRad(float initialRad, float targetRad) {
    const float d = targetRad - initialRad;
    // Sine and cosine drop whole turns: from 350 to 10 degrees the difference is -340, which comes
    // back as 20.
    return std::atan2(std::sin(d), std::cos(d));
}

float Maths::RotationDiffDeg(float initialDeg, float targetDeg) {
    return RotationDiffRad(initialDeg * kDegreesToRadians, targetDeg * kDegreesToRadians) * kRadiansToDegrees;
}

}  // namespace lib
