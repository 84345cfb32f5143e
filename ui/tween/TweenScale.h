// Scales the object between two local scales.
#pragma once

#include "engine/math/Vector3.h"
#include "ui/tween/UITweener.h"

namespace ui {

class TweenScale final : public UITweener {
public:
    engine::Vector3 from{1, 1, 1};
    engine::Vector3 to{1, 1, 1};

protected:
    void Apply(float eased) override;
};

}  // namespace ui
