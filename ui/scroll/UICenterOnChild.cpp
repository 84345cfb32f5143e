/*
 * Moves a scroll view so that one of its children comes to rest at the view's centre. The end of a
 * drag leads to Recenter, which picks a child; CenterOn turns that choice into a target position,
 * and LateUpdate eases the view there frame by frame. OnEnable must have found the view first,
 * since without one these steps do nothing.
 */
#include "ui/scroll/UICenterOnChild.h"

#include <cmath>
#include <limits>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "ui/scroll/UIScrollView.h"

namespace ui {

using engine::Vector3;

REGISTER_COMPONENT(UICenterOnChild) {
    d.Field("springStrength", &UICenterOnChild::springStrength);
    d.Operation("Recenter", &UICenterOnChild::Recenter);
}

void UICenterOnChild::OnEnable() {
    view_ = GetComponent<UIScrollView>();
    if (UIScrollView* view = view_) dragListener_ = view->AddDragFinishedListener([this] { Recenter(); });
}

void UICenterOnChild::OnDisable() {
    if (UIScrollView* view = view_) view->RemoveDragFinishedListener(dragListener_);
    springing_ = false;
}

Vector3 UICenterOnChild::CentreInWorld() const {
    const UIScrollView* view = view_;
    const engine::Transform* parent = transform()->parent();
    const Vector3 rest = view ? view->restPosition() : transform()->localPosition();
    return parent ? parent->TransformPoint(rest) : rest;
}

void UICenterOnChild::Recenter() {
    UIScrollView* view = view_;
    if (!view) return;
    // Where the momentum would carry the view: the integral of v e^(-k t) is v / k.
    // The coast is in the view's own units (its parent's space), however that is scaled.
    const engine::Vector2 coast = view->velocity / UIScrollView::MomentumDamping;
    const engine::Transform* parent = transform()->parent();
    // Subtracting the coast finds the child that would arrive at the centre: if the view would
    // drift 100 to the right, that is the one now 100 to the left of it.
    const Vector3 rest = view->restPosition() - Vector3{coast.x, coast.y, 0.0f};
    const Vector3 centre = parent ? parent->TransformPoint(rest) : rest;
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        const float distance = (child->position() - centre).Magnitude();
        // The strict comparison gives a tie to the earlier child. With no active child, `nearest`
        // stays null and CenterOn ignores it.
        if (distance < best) {
            best = distance;
            nearest = child->gameObject();
        }
    }
    CenterOn(nearest);
}

void UICenterOnChild::CenterOn(engine::GameObject* child) {
    UIScrollView* view = view_;
    if (!view || !child) return;
    // Stops the momentum so that it does not pull against the spring; Recenter has already used
    // the velocity by now.
    view->velocity = {};
    const engine::Transform* parent = transform()->parent();
    const Vector3 offsetWorld = CentreInWorld() - child->transform()->position();
    const Vector3 offset = parent ? parent->InverseTransformDirection(offsetWorld) : offsetWorld;
    const engine::Vector3 scale = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    // The direction call undoes the parent's rotation and the division its scale: under a scale of
    // 0.5, a world offset of 100 is 200 local units.
    target_ = transform()->localPosition() + Vector3{offset.x / scale.x, offset.y / scale.y, 0.0f};
    springing_ = true;
    centered_ = child;
    const std::map<int, CenterListener> listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // Listeners hear of the choice right away, before the view has moved.
        if (listeners_.contains(id)) listener(child);
    }
}

int UICenterOnChild::AddCenterListener(CenterListener listener) {
    listeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void UICenterOnChild::RemoveCenterListener(int id) { listeners_.erase(id); }

void UICenterOnChild::LateUpdate() {
    const UIScrollView* view = view_;
    if (!view) return;
    if (view->isDragging()) {
        // A drag takes over from the spring; its end picks a child afresh.
        springing_ = false;
        return;
    }
    // Centres a child at the start, before any drag has chosen one.
    if (!centered_ && transform()->childCount() > 0) Recenter();
    if (!springing_) return;
    const Vector3 here = transform()->localPosition();
    const Vector3 gap = target_ - here;
    // The easing below covers only part of the gap each frame, so this snap is what ends it.
    if (gap.Magnitude() <= SnapDistance) {
        transform()->SetLocalPosition(target_);
        springing_ = false;
        return;
    }
    // The exponential makes the speed independent of the frame rate: at strength 10, one frame of
    // 0.1 s closes about 63% of the gap, and so do two of 0.05 s.
    const float pull = 1.0f - std::exp(-springStrength * engine::Time::deltaTime());
    transform()->SetLocalPosition(here + gap * pull);
}

}  // namespace ui
