/*
 * Each accessor looks up the TimeState of the current EngineParts anew, so the clock read or
 * changed is that of whichever parts are current at the call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/EngineParts.h"

namespace engine {

static TimeState& State() { return *EngineParts::Current().time; }

float Time::deltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() { return State().time; }
double Time::restedTime() { return State().restedTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// A step of zero or below, or NaN, becomes 0.0001 s, so the step stays positive.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
// Negative or NaN scales become 0, so game time can stop but not be scaled backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
