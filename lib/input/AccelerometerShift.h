// A parallax touch: shifts and turns its object a little with the device's tilt. The reading
// is smoothed (and kept no longer than 1 g) and applied as an offset from the local position
// and angles sampled at start: x follows the reading's x, the vertical offset its z and the
// depth offset its y; the angles turn against the reading. A zero amount leaves that part of
// the transform alone. On a desktop the accelerometer reads zero unless scripted input moves it.
// A reading that is not a number is skipped (the last usable one stays).
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace lib {

class AccelerometerShift final : public engine::Component {
public:
    float filterFactor = 1.0f;                     // smoothing rate of the reading, per second, >= 0
    engine::Vector3 movementAmount{1, 1, 1};      // local units per g of tilt, per axis
    engine::Vector3 rotationAmount{0, 0, 0};      // degrees per g of tilt, per axis

    void Start() override;
    void Update() override;

private:
    engine::Vector3 origPos;
    engine::Vector3 origEulers;
    engine::Vector3 filteredAcceleration;  // never longer than 1
};

}  // namespace lib
