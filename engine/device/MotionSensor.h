// The device's own accelerometer, where it has one: a desktop has none; a browser reads the
// page's device-motion events (gravity included), in the game's units and axes: units of
// gravity, x to the right of the screen, y up it, z out of its back (a phone lying face up
// reads 0, 0, -1).
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

class MotionSensor {
public:
    // The newest reading; nothing when the device has no sensor or has not reported yet.
    static std::optional<Vector3> Read();
};

}  // namespace engine
