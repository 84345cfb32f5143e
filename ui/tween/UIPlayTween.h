// Plays the tweens of a target object (and, if asked, of its descendants) in a direction
// when its button is clicked, or when Play is called. Forward plays them forwards, Reverse
// backwards, Toggle turns each one round; Play(false) plays the opposite way.
#pragma once

#include "engine/reflect/FieldTraits.h"
#include "engine/scene/Component.h"

namespace ui {

class UIPlayTween final : public engine::Component {
public:
    enum class Direction { Forward, Reverse, Toggle };
    enum class Trigger { OnClick, Manual };

    engine::Ref<engine::GameObject> tweenTarget;  // empty: this object
    Direction playDirection = Direction::Forward;
    Trigger trigger = Trigger::OnClick;
    bool resetOnPlay = false;      // start every tween from its beginning
    bool includeChildren = false;  // also the tweens of the target's descendants

    void Play(bool forward);
    // The click message of a button on this object.
    void OnClick();
};

}  // namespace ui

ENGINE_ENUM_NAMES(ui::UIPlayTween::Direction, "Forward", "Reverse", "Toggle");
ENGINE_ENUM_NAMES(ui::UIPlayTween::Trigger, "OnClick", "Manual");
