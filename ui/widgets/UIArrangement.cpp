/*
 * Switches an object between the placement remembered in Awake and one computed from its root's
 * visible area. Update compares the root's orientation and visible size with those last placed for
 * and calls Apply only when they differ, so changes made to the transform in between are left
 * standing. Without a root nothing is recorded, and Update tries again the next frame.
 */
#include "ui/widgets/UIArrangement.h"

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

REGISTER_COMPONENT(UIArrangement) {
    d.Field("anchor", &UIArrangement::anchor);
    d.Field("position", &UIArrangement::position);
    d.Field("scale", &UIArrangement::scale);
    d.Field("fitHeight", &UIArrangement::fitHeight);
    d.Field("size", &UIArrangement::size);
    d.Operation("Apply", &UIArrangement::Apply);
}

// Must run before the first Apply, which overwrites the transform and widget size these values are
// taken from.
void UIArrangement::Awake() {
    portraitPosition_ = transform()->localPosition();
    portraitScale_ = transform()->localScale();
    if (const UIWidget* widget = GetComponent<UIWidget>()) {
        portraitWidth_ = widget->width;
        portraitHeight_ = widget->height;
    }
}

void UIArrangement::OnEnable() { Apply(); }

void UIArrangement::Update() {
    const UIRoot* root = UIRoot::Of(*this);
    if (!root) return;
    const Vector2 visible = root->visibleSize();
    if (root->landscape() != placedLandscape_ || visible.x != placedFor_.x || visible.y != placedFor_.y) Apply();
}

void UIArrangement::Apply() {
    const UIRoot* root = UIRoot::Of(*this);
    if (!root) return;
    placedLandscape_ = root->landscape();
    placedFor_ = root->visibleSize();
    if (placedLandscape_) PlaceLandscape(*root);
    else PlacePortrait();
}

void UIArrangement::PlacePortrait() {
    transform()->SetLocalPosition(portraitPosition_);
    transform()->SetLocalScale(portraitScale_);
    UIWidget* widget = GetComponent<UIWidget>();
    if (!widget) return;
    // Restores just the sides that landscape sets; the others keep their current value.
    widget->SetDimensions(size.x > 0.0f ? portraitWidth_ : widget->width, size.y > 0.0f ? portraitHeight_ : widget->height);
}

void UIArrangement::PlaceLandscape(const UIRoot& root) {
    const Vector2 visible = root.visibleSize();
    // With a visible width of 1280, anchor.x -0.5 and position.x 100 give x = -540. Depth stays as
    // in portrait.
    transform()->SetLocalPosition(
        {anchor.x * visible.x + position.x, anchor.y * visible.y + position.y, portraitPosition_.z});
    // A fitHeight of 960 in a visible height of 720 gives 0.75, multiplied with scale and the
    // portrait scale.
    const float fit = fitHeight > 0.0f ? visible.y / fitHeight : 1.0f;
    transform()->SetLocalScale({portraitScale_.x * scale * fit, portraitScale_.y * scale * fit, portraitScale_.z});
    if (UIWidget* widget = GetComponent<UIWidget>()) {
        widget->SetDimensions(size.x > 0.0f ? static_cast<int>(size.x) : widget->width,
                              size.y > 0.0f ? static_cast<int>(size.y) : widget->height);
    }
}

}  // namespace ui
