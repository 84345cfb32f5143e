// Turns the object between two local rotations, given as Euler angles in degrees.
#pragma once

#include "engine/math/Vector3.h"
#include "ui/tween/UITweener.h"

namespace ui {

class TweenRotation final : public UITweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};

protected:
    void Apply(float eased) override;
};

}  // namespace ui
