/*
 * Answers every read with nothing, the header's case of no sensor.
 */
#include "engine/device/MotionSensor.h"

namespace engine {

std::optional<Vector3> MotionSensor::Read() { return std::nullopt; }

}  // namespace engine
