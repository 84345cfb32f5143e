// Tints the object's widget between two colours.
#pragma once

#include "engine/math/Color.h"
#include "ui/tween/UITweener.h"

namespace ui {

class TweenColor final : public UITweener {
public:
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();

protected:
    void Apply(float eased) override;
};

}  // namespace ui
