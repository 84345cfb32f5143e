// Makes its object a handle of a scroll view: a finger pressed and dragged on the object's
// collider drags the scroll view (the nearest one above, unless one is set).
#pragma once

#include "engine/scene/Component.h"
#include "ui/input/UITouchHandler.h"
#include "ui/scroll/UIScrollView.h"

namespace ui {

class UIDragScrollView final : public engine::Component, public UITouchHandler {
public:
    engine::Ref<UIScrollView> scrollView;

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
};

}  // namespace ui
