// What a component implements to hear the finger (or the mouse) on its object's collider.
// The UI input module calls these on the enabled components of the object whose collider
// was hit; drags are in the UI's virtual pixels.
#pragma once

#include "engine/math/Vector2.h"

namespace ui {

class UITouchHandler {
public:
    virtual ~UITouchHandler() = default;
    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(bool /*pressed*/) {}
    // Pressed and released on the same collider without dragging.
    virtual void OnClick() {}
    virtual void OnDrag(engine::Vector2 /*delta*/) {}
};

}  // namespace ui
