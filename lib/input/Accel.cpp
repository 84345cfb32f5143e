/*
 * Turns accelerometer samples into shake events. Start registers the step on the event bus, and
 * each update then runs one chain: reading, smoothed reading, their difference, peak times, peak
 * rate, filtered rate, start or end. The state is static, so callers share one listening session.
 */
#include "lib/input/Accel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ServiceResets.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/events/Events.h"

namespace lib {

namespace {
const engine::ServiceResetRegistrar resetAccel("Accel", &Accel::Reset);

Action UpdateHandler() { return Action::Of(&Accel::AccelOnUpdate, "AccelOnUpdate"); }

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Accel::Start() {
    if (listening) return;
    listening = true;
    shaking = false;
    inPeak = false;
    reportedBadReading = false;
    speed = 0.0f;
    peaks.clear();
    const engine::Vector3 reading = engine::Input::acceleration();
    accel = Finite(reading) ? reading : engine::Vector3{};
    // Starting the average at the current reading keeps the first quick part small; from zero, a
    // device at rest would show about 1 g, above the 0.6 threshold, and count a peak.
    avgAccel = accel;
    Events::Listen(Events::EVENT_UPDATE, UpdateHandler(), false);
}

void Accel::Stop() {
    if (!listening) return;
    listening = false;
    peaks.clear();
    shaking = false;
    inPeak = false;
    speed = 0.0f;
    // The smoothed figures go too: kept, a shake's filtered speed would start the next
    // session with a shake of its own, the device lying still.
    speedFiltered = 0.0f;
    quick = {};
    Events::Forget(Events::EVENT_UPDATE, UpdateHandler());
}

void Accel::AccelOnUpdate() {
    const engine::Vector3 reading = engine::Input::acceleration();
    if (Finite(reading)) {
        accel = reading;
    } else if (!reportedBadReading) {
        reportedBadReading = true;
        DevLog::Log("Accel: Skipping accelerometer readings that are not numbers");
    }
    const float dt = engine::Time::deltaTime();
    avgAccel = engine::Vector3::Lerp(avgAccel, accel, dt * smoothingFactor);
    quick = avgAccel - accel;

    const float now = engine::Time::realtimeSinceStartup();
    if (quick.Magnitude() > peakFactor) {
        // Only the rise counts: ten frames in a row above the threshold add one peak.
        if (!inPeak) {
            inPeak = true;
            peaks.push_back(now);
            if (shaking) Events::Send(EVENT_SHAKE_PEAK);
        }
    } else {
        inPeak = false;
    }
    // Peaks older than the window never count again: they are dropped, so a long shake
    // keeps the list short.
    const float windowStart = now - speedAverageTime;
    // Times are appended in order, so the expired ones form a prefix; if none is recent, the whole
    // list goes.
    peaks.erase(peaks.begin(), std::find_if(peaks.begin(), peaks.end(), [windowStart](float t) { return t > windowStart; }));
    speed = static_cast<float>(peaks.size()) / speedAverageTime;
    // Two peaks give 2 / 0.6 = 3.33 per second; at dt 0.02 the weight is 0.06, so a filtered speed
    // of 0 rises to 0.2.
    speedFiltered = engine::Mathf::Lerp(speedFiltered, speed, dt * averageFactor);

    if (shaking && speedFiltered < stopAverageSpeed) {
        shaking = false;
        Events::Send(EVENT_SHAKE_END);
    } else if (!shaking && speedFiltered > startAverageSpeed) {
        shaking = true;
        Events::Send(EVENT_SHAKE_START);
    }
}

void Accel::Reset() {
    listening = false;
    shaking = false;
    inPeak = false;
    reportedBadReading = false;
    speed = 0.0f;
    speedFiltered = 0.0f;
    quick = {};
    accel = {};
    avgAccel = {};
    peaks.clear();
}

}  // namespace lib
