/*
 * Offsets the object's local position and angles by a smoothed accelerometer reading. Start
 * samples the resting pose and seeds the filter; Update advances the filter and rebuilds the pose
 * from those samples, so offsets never add up from frame to frame.
 */
#include "lib/input/AccelerometerShift.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace lib {

REGISTER_COMPONENT(AccelerometerShift) {
    d.Field("filterFactor", &AccelerometerShift::filterFactor);
    d.Field("movementAmount", &AccelerometerShift::movementAmount);
    d.Field("rotationAmount", &AccelerometerShift::rotationAmount);
}

namespace {
// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float kZeroSquaredLength = 1e-10f;  // an amount this short counts as none

engine::Vector3 AtMostUnitLength(engine::Vector3 v) { return v.SqrMagnitude() > 1.0f ? v.Normalized() : v; }

bool IsZero(engine::Vector3 v) { return v.SqrMagnitude() < kZeroSquaredLength; }

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void AccelerometerShift::Start() {
    origPos = transform()->localPosition();
    origEulers = transform()->localEulerAngles();
    const engine::Vector3 reading = engine::Input::acceleration();
    filteredAcceleration = Finite(reading) ? AtMostUnitLength(reading) : engine::Vector3{};
}

void AccelerometerShift::Update() {
    const engine::Vector3 reading = engine::Input::acceleration();
    if (Finite(reading)) {
        // The limit is applied to the stored value, so a hard jolt cannot build up beyond one unit
        // and push the object further than its amounts allow.
        filteredAcceleration = AtMostUnitLength(
            engine::Vector3::Lerp(filteredAcceleration, reading, engine::Time::deltaTime() * filterFactor));
    }
    const engine::Vector3 f = filteredAcceleration;
    // The y and z parts of the reading trade places here: with amounts of 1 and f = (0.5, 0,
    // -0.8), the object moves 0.5 along x and -0.8 along y.
    if (!IsZero(movementAmount)) {
        transform()->SetLocalPosition({origPos.x + movementAmount.x * f.x, origPos.y + movementAmount.y * f.z,
                                       origPos.z + movementAmount.z * f.y});
    }
    if (!IsZero(rotationAmount)) {
        transform()->SetLocalEulerAngles({origEulers.x - rotationAmount.x * f.y, origEulers.y - rotationAmount.y * f.z,
                                          origEulers.z - rotationAmount.z * f.x});
    }
}

}  // namespace lib
