// Random values, 2D/3D vector sums and signed angle differences. Random numbers come from
// the engine's one seedable generator (engine::Random), so seeded runs repeat exactly.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace lib {

class Maths {
public:
    // True when frac >= a random float in [0, 1]; 1 always gives true.
    static bool RandomChance(float frac);
    // An integer from min to max, both included.
    static int RandomInt(int min, int max);
    // A float in [min, max].
    static float RandomFloat(float min, float max);
    // Vectors whose components all equal one random float in [min, max].
    static engine::Vector2 RandomFloat2(float min, float max);
    static engine::Vector3 RandomFloat3(float min, float max);
    // Vectors of independent random floats in [min, max].
    static engine::Vector2 RandomFloats2(float min, float max);
    static engine::Vector3 RandomFloats3(float min, float max);
    // 1 or -1 with even odds.
    static int RandomSign();

    // x and y only (a 3D operand's z is ignored).
    static engine::Vector2 Add2(engine::Vector2 a, engine::Vector2 b) { return a + b; }
    static engine::Vector2 Subtract2(engine::Vector2 a, engine::Vector2 b) { return a - b; }
    // All three components (a 2D operand counts as z = 0).
    static engine::Vector3 Add3(engine::Vector3 a, engine::Vector3 b) { return a + b; }
    static engine::Vector3 Subtract3(engine::Vector3 a, engine::Vector3 b) { return a - b; }

    // The signed shortest turn from initial to target: -pi..pi, or -180..180 degrees.
    static float RotationDiffRad(float initialRad, float targetRad);
    static float RotationDiffDeg(float initialDeg, float targetDeg);

    static constexpr float kDegreesToRadians = 0.017453292f;
    static constexpr float kRadiansToDegrees = 57.29578f;
};

}  // namespace lib
