#include "engine/device/MotionSensor.h"

#include <emscripten.h>

namespace engine {
namespace {

// The page keeps the newest device-motion reading (m/s², the browser's axes) on Module.
EM_JS(int, ReadMotion, (float* xyz), {
    const motion = Module.woolMotion;
    if (!motion) return 0;
    HEAPF32[xyz >> 2] = motion.x;
    HEAPF32[(xyz >> 2) + 1] = motion.y;
    HEAPF32[(xyz >> 2) + 2] = motion.z;
    return 1;
});

constexpr float kGravity = 9.80665f;  // m/s²

}  // namespace

// The browser reports the push that holds the device up (+z lying face up); the game wants
// the pull of gravity.
std::optional<Vector3> MotionSensor::Read() {
    float xyz[3] = {};
    if (ReadMotion(xyz) == 0) return std::nullopt;
    return Vector3(-xyz[0] / kGravity, -xyz[1] / kGravity, -xyz[2] / kGravity);
}

}  // namespace engine
