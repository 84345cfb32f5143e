// Shake detection from the device's accelerometer. While listening, every frame splits the
// reading into a slow part (a smoothed reading, mostly gravity) and a quick part (the smoothed
// reading minus the current one); each time the quick part grows past a threshold counts as a
// peak. Peaks in the last 0.6 s make a shake speed (peaks per second), smoothed again; a
// filtered speed above 1.2 starts a shake and one below 0.3 ends it (a hysteresis), with an
// event at the start, at each peak while shaking, and at the end. The events carry no payload.
//
// Leans on the event bus's per-frame update (the listener survives scene changes until Stop),
// the engine's accelerometer (zero on a desktop; scripted input moves it), game time for the
// smoothings and real time for the peaks. It moves nothing itself (see AccelerometerShift).
// A reading that is not a number (NaN or infinite) is skipped, with one log line per
// listening session, so that a bad sample cannot poison the smoothed values.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace lib {

class Accel {
public:
    static constexpr std::string_view EVENT_SHAKE_START = "event_accel_shake_start";
    static constexpr std::string_view EVENT_SHAKE_PEAK = "event_accel_shake_peak";
    static constexpr std::string_view EVENT_SHAKE_END = "event_accel_shake_end";

    static constexpr float smoothingFactor = 0.5f;    // acceleration smoothing rate, per second
    static constexpr float averageFactor = 3.0f;      // shake-speed smoothing rate, per second
    static constexpr float peakFactor = 0.6f;         // quick-part length (g) above which a peak begins
    static constexpr float startAverageSpeed = 1.2f;  // filtered peaks per second that start a shake
    static constexpr float stopAverageSpeed = 0.3f;   // filtered peaks per second that end it
    static constexpr float speedAverageTime = 0.6f;   // seconds over which peaks are counted

    static bool isListening() { return listening; }
    static bool isShaking() { return shaking; }
    static float shakeSpeed() { return speed; }                  // peaks per second
    static float shakeSpeedFiltered() { return speedFiltered; }  // peaks per second, smoothed
    static engine::Vector3 curAccel() { return quick; }          // units of gravity

    static void Start();
    // Ends listening without an end event; every figure reads zero until the next Start.
    static void Stop();
    // The per-frame step, run by the bus's update event while listening.
    static void AccelOnUpdate();

    // Back to the first state (stopped, all figures zero), for a fresh engine.
    static void Reset();

private:
    static inline bool listening = false;
    static inline bool shaking = false;
    static inline bool inPeak = false;
    static inline bool reportedBadReading = false;
    static inline float speed = 0.0f;
    static inline float speedFiltered = 0.0f;
    static inline engine::Vector3 quick;
    static inline engine::Vector3 accel;     // the latest usable reading
    static inline engine::Vector3 avgAccel;  // the smoothed reading
    static inline std::vector<float> peaks;  // real times at which peaks began
};

}  // namespace lib
