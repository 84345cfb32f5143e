/*
 * Hands the presses and drags its object receives to a scroll view, and drops them while none is
 * set or found.
 */
#include "ui/scroll/UIDragScrollView.h"

#include "engine/reflect/TypeDescription.h"

namespace ui {

REGISTER_COMPONENT(UIDragScrollView) { d.Field("scrollView", &UIDragScrollView::scrollView); }

void UIDragScrollView::Start() {
    if (!scrollView) scrollView = GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* view = scrollView) view->Press(pressed);
}

void UIDragScrollView::OnDrag(engine::Vector2 delta) {
    if (UIScrollView* view = scrollView) view->Drag(delta);
}

}  // namespace ui
