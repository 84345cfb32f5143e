/*
 * Moves the object in two phases that share velocity. While a finger is down, Drag shifts the
 * object at once and Update only damps the speed on frames without movement. After the lift, Press
 * tells the listeners, and Update then moves by whatever velocity they left until it falls below
 * StopSpeed.
 */
#include "ui/scroll/UIScrollView.h"

#include <cmath>

#include "engine/reflect/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace ui {

using engine::Vector2;

REGISTER_COMPONENT(UIScrollView) {
    d.Field("movement", &UIScrollView::movement);
    d.Operation("ResetPosition", &UIScrollView::ResetPosition);
}

void UIScrollView::Awake() { rest_ = transform()->localPosition(); }

Vector2 UIScrollView::Allowed(Vector2 v) const {
    if (movement == Movement::Horizontal) v.y = 0.0f;
    if (movement == Movement::Vertical) v.x = 0.0f;
    return v;
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        dragging_ = true;
        velocity = {};
        return;
    }
    // A lift without a drag in progress, as after ResetPosition or OnDisable, tells no listener.
    if (!dragging_) return;
    dragging_ = false;
    // Listeners may add or remove listeners while they run, so the loop walks a copy; one removed
    // by an earlier listener is skipped.
    const std::map<int, DragFinishedListener> listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        if (listeners_.contains(id)) listener();
    }
}

void UIScrollView::Drag(Vector2 delta) {
    if (!isActiveAndEnabled() || !dragging_) return;
    MoveRelative(delta);
    const float dt = engine::Time::deltaTime();
    // Half the new frame's speed, half the old: one jittery frame does not fling the view.
    if (dt > 0.0f) velocity = (velocity + Allowed(delta) / dt) * 0.5f;
    movedThisFrame_ = true;
}

void UIScrollView::MoveRelative(Vector2 delta) {
    const Vector2 d = Allowed(delta);
    engine::Vector3 p = transform()->localPosition();
    p.x += d.x;
    p.y += d.y;
    transform()->SetLocalPosition(p);
}

void UIScrollView::ResetPosition() {
    velocity = {};
    dragging_ = false;
    transform()->SetLocalPosition(rest_);
}

int UIScrollView::AddDragFinishedListener(DragFinishedListener listener) {
    listeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void UIScrollView::RemoveDragFinishedListener(int id) { listeners_.erase(id); }

void UIScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void UIScrollView::Update() {
    const float dt = engine::Time::deltaTime();
    // Exponential, so the slowdown over a second does not depend on the frame rate. Momentum
    // covers roughly velocity / 9: released at 900, the view glides about 100 virtual pixels.
    const float decay = std::exp(-MomentumDamping * dt);
    if (dragging_) {
        // A finger held still lets the speed of the release die away.
        if (!movedThisFrame_) velocity = velocity * decay;
        movedThisFrame_ = false;
        return;
    }
    if (velocity.Magnitude() < StopSpeed) {
        velocity = {};
        return;
    }
    MoveRelative(velocity * dt);
    velocity = velocity * decay;
}

}  // namespace ui
