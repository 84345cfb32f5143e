// Points the camera on its object so that a world point (focus) shows on screen where a UI
// object is drawn: the first of `targets` that is active in the scene, so the world behind
// the pages follows their arrangement (a landscape page keeps its stage beside its trays, and
// each page can stand it elsewhere). The camera glides to a new place over about `glideTime`
// seconds of real time (0: at once) and jumps when the screen changes size. Only its x and y
// move, every frame after the UI's arrangements; an orthographic camera on the whole screen
// is assumed, and a root whose camera shows its visible area centred on it.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace ui {

class UICameraAim final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;  // UI objects under roots
    engine::Vector2 focus{0, 0};                           // world units
    float glideTime = 0.0f;                                // seconds, >= 0

    void LateUpdate() override;

private:
    const engine::GameObject* Target() const;
    engine::Vector2 aimedFor_{-1, -1};  // the screen size the camera was last placed for
};

}  // namespace ui
