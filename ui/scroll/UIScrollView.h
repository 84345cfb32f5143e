// A scroll view moves its own object (and so everything below it) when a finger drags one
// of its draggable children (UIDragScrollView), horizontally, vertically or both. Let go, it
// keeps its velocity and slows down (momentum) until it stops. Disabled, it ignores drags.
// Listeners hear the end of every drag, after the velocity of the release is known, and may
// change it (stopping a slow release, or centring a child).
#pragma once

#include "engine/reflect/FieldTraits.h"
#include <functional>
#include <map>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace ui {

class UIScrollView final : public engine::Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    static constexpr float MomentumDamping = 9.0f;  // per second: the velocity falls by e^(-9) each second
    static constexpr float StopSpeed = 1.0f;        // virtual pixels per second; slower counts as stopped

    Movement movement = Movement::Horizontal;
    // Virtual pixels per second along the allowed axes: the drag's speed while dragging,
    // the momentum afterwards.
    engine::Vector2 velocity;

    bool isDragging() const { return dragging_; }
    // The finger on a draggable child came down or lifted.
    void Press(bool pressed);
    // The finger moved by this many virtual pixels.
    void Drag(engine::Vector2 delta);
    // Moves by this many virtual pixels along the allowed axes.
    void MoveRelative(engine::Vector2 delta);
    // Back where it was when the scene started, at rest.
    void ResetPosition();
    // Where it rests when reset, in its parent's space.
    engine::Vector3 restPosition() const { return rest_; }

    using DragFinishedListener = std::function<void()>;
    int AddDragFinishedListener(DragFinishedListener listener);
    void RemoveDragFinishedListener(int id);

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector2 Allowed(engine::Vector2 v) const;

    engine::Vector3 rest_;
    bool dragging_ = false;
    bool movedThisFrame_ = false;
    std::map<int, DragFinishedListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace ui

ENGINE_ENUM_NAMES(ui::UIScrollView::Movement, "Horizontal", "Vertical", "Unrestricted");
