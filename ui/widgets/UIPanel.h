// A panel gathers the widgets below it: its alpha multiplies theirs (and that of panels
// inside it), and its depth orders everything it holds against other panels, before the
// widgets' own depths. A panel does not clip. Its area, for widgets anchored to it, is the
// visible area of its UI root.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace ui {

class UIPanel final : public engine::Component {
public:
    float alpha = 1.0f;  // 0..1
    int depth = 0;       // higher panels draw over lower ones

    // alpha times that of every panel above.
    float finalAlpha() const;
    // The world corners of the panel's area: bottom left, bottom right, top right, top left.
    void WorldCorners(engine::Vector3 (&corners)[4]) const;

    // The nearest panel at or above a component's object, or null.
    static UIPanel* Of(const engine::Component& component);
};

}  // namespace ui
