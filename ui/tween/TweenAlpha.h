// Fades a panel (the object's own, if it has one) or else the object's widget between two alphas.
#pragma once

#include "engine/math/Mathf.h"
#include "ui/tween/UITweener.h"

namespace ui {

class TweenAlpha final : public UITweener {
public:
    float from = 1.0f;  // 0..1
    float to = 1.0f;    // 0..1

    // The alpha shown now.
    float value() const;

protected:
    void Apply(float eased) override;
};

}  // namespace ui
