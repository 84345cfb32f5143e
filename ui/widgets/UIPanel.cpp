/*
 * Works out a panel's effective alpha from the panels above it, and its area from the UI root.
 */
#include "ui/widgets/UIPanel.h"

#include <algorithm>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/UIRoot.h"

namespace ui {

REGISTER_COMPONENT(UIPanel) {
    d.Field("alpha", &UIPanel::alpha);
    d.Field("depth", &UIPanel::depth);
}

UIPanel* UIPanel::Of(const engine::Component& component) { return component.GetComponentInParent<UIPanel>(); }

float UIPanel::finalAlpha() const {
    float result = std::clamp(alpha, 0.0f, 1.0f);
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) {
        // Stops at the nearest panel above, since that one multiplies in the rest itself; going on
        // would count them twice. Alpha 0.5 inside 0.8 gives 0.4.
        if (UIPanel* above = t->gameObject()->GetComponent<UIPanel>()) return result * above->finalAlpha();
    }
    return result;
}

void UIPanel::WorldCorners(engine::Vector3 (&corners)[4]) const {
    const UIRoot* root = UIRoot::Of(*this);
    const engine::Transform* frame = root ? root->transform() : transform();
    // Without a root the size is zero, and all four corners fall on the panel's own position.
    const engine::Vector2 half = root ? root->visibleSize() * 0.5f : engine::Vector2{};
    const float xs[4] = {-half.x, half.x, half.x, -half.x};
    const float ys[4] = {-half.y, -half.y, half.y, half.y};
    for (int i = 0; i < 4; ++i) corners[i] = frame->TransformPoint({xs[i], ys[i], 0.0f});
}

}  // namespace ui
