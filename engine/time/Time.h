// The engine's clock as components read it. Game time is scaled and stops at time scale 0;
// real time is unscaled since start-up. Inside FixedUpdate, deltaTime is the fixed step.
// Nothing reads the wall clock on its own: the app (or a test) hands each frame its length.
#pragma once

namespace engine {

struct TimeState {
    double time = 0.0;              // game seconds since start
    double unscaledTime = 0.0;      // real seconds since start
    double restedTime = 0.0;        // of which the program slept with its picture at rest
    double fixedTime = 0.0;         // game seconds at the last fixed step
    float deltaTime = 0.0f;         // game seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;         // >= 0
    float fixedDeltaTime = 0.02f;   // seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // longest game frame, seconds
    int maximumFixedSteps = 8;      // per frame, so a slow frame cannot snowball
    long frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    // Real seconds the program slept between frames because nothing on screen changed.
    static double restedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
