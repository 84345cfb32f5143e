/*
 * Each frame, touch phases and mouse button states become begin, move and end steps on a record
 * kept for each pointer id. The object hit at the press is fixed in that record and receives the
 * drags and the release, wherever the pointer goes later; a click needs a second hit test at the
 * release to find the same object. Hovering is tracked apart from these records and follows the
 * mouse alone.
 */
#include "ui/input/UIInputModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "ui/input/UITouchHandler.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Calls `event` on every enabled touch handler of the object.
template <class F>
void Tell(GameObject* object, F event) {
    if (!object) return;
    // Gathered before any call, so a handler that adds a component does not disturb the walk over
    // components().
    std::vector<UITouchHandler*> handlers;
    for (const auto& component : object->components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<UITouchHandler*>(component.get())) handlers.push_back(handler);
    }
    for (UITouchHandler* handler : handlers) event(*handler);
}

// Tested in the collider's local space, so the object's rotation and scale count; z is ignored and
// the edges belong to the box. Offset 10 and width 40 accept local x from -10 to 30.
bool Contains(const engine::BoxCollider2D& box, Vector3 world) {
    const Vector3 local = box.transform()->InverseTransformPoint(world);
    return std::abs(local.x - box.offset.x) <= box.size.x * 0.5f && std::abs(local.y - box.offset.y) <= box.size.y * 0.5f;
}

int DrawOrderOf(const GameObject& object) {
    const UIWidget* widget = object.GetComponent<UIWidget>();
    if (!widget) widget = object.GetComponentInParent<UIWidget>();
    return widget ? widget->drawOrder() : std::numeric_limits<int>::min();
}

}  // namespace

UIInputModule::UIInputModule(engine::Engine&) {}

UIInputModule* UIInputModule::Current() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().GetModule<UIInputModule>() : nullptr;
}


void UIInputModule::SceneUnloading() {
    // A finger still down now loses its record, so its later moves and release do nothing.
    pointers_.clear();
    hovered_ = nullptr;
}

GameObject* UIInputModule::HitTest(Vector2 screen) const {
    GameObject* best = nullptr;
    // Not a real order yet: `!best` below admits the first hit whatever its order, even a negative
    // one.
    int bestOrder = 0;
    for (const UIRoot* root : UIRoot::Enabled()) {
        const engine::Camera* camera = root->uiCamera;
        if (!camera || !camera->isActiveAndEnabled()) continue;
        const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        for (engine::BoxCollider2D* box : root->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>()) {
            if (!box->isActiveAndEnabled() || !Contains(*box, world)) continue;
            const int order = DrawOrderOf(*box->gameObject());
            // Equal orders: the later in the hierarchy draws later, so it is in front.
            if (!best || order >= bestOrder) {
                best = box->gameObject();
                bestOrder = order;
            }
        }
    }
    return best;
}

float UIInputModule::ScaleOf(const GameObject& object) const {
    const UIRoot* root = object.GetComponentInParent<UIRoot>();
    return root ? root->pixelScale() : 1.0f;
}

void UIInputModule::Begin(int id, Vector2 at) {
    Pointer& p = pointers_[id];
    p = Pointer{HitTest(at), at, at, false};
    Tell(p.pressed, [](UITouchHandler& h) { h.OnPress(true); });
}

void UIInputModule::Move(int id, Vector2 at) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    const Vector2 delta = at - p.last;
    p.last = at;
    // Measured from the press, not from the last move, and never cleared: two 7-pixel steps the
    // same way make 14 and a drag, and going back does not restore the click.
    if (!p.dragging && (at - p.start).Magnitude() > ClickSlop) p.dragging = true;
    GameObject* pressed = p.pressed;
    if (!pressed || (delta.x == 0.0f && delta.y == 0.0f)) return;
    // With a scale of 2, a move of 10 screen pixels is a drag of 5. Drags are sent from the first
    // movement, before ClickSlop is passed.
    const Vector2 virtualDelta = delta / ScaleOf(*pressed);
    Tell(pressed, [virtualDelta](UITouchHandler& h) { h.OnDrag(virtualDelta); });
}

void UIInputModule::End(int id, Vector2 at, bool canceled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The release position may differ from the last move, so it must count towards ClickSlop
    // before the click is decided.
    Move(id, at);
    const Pointer p = it->second;
    pointers_.erase(it);
    GameObject* pressed = p.pressed;
    // Sent after a drag or a cancel as well, and before the click: if a handler disables the
    // collider here, the hit test below gives no click.
    Tell(pressed, [](UITouchHandler& h) { h.OnPress(false); });
    if (!canceled && !p.dragging && pressed && HitTest(at) == pressed) {
        Tell(pressed, [](UITouchHandler& h) { h.OnClick(); });
    }
}

void UIInputModule::UpdateHover(Vector2 at) {
    // A mouse at rest keeps its hovered object, even if the UI beneath it changes.
    if (at.x == lastMouse_.x && at.y == lastMouse_.y) return;
    lastMouse_ = at;
    GameObject* over = HitTest(at);
    GameObject* was = hovered_;
    if (over == was) return;
    Tell(was, [](UITouchHandler& h) { h.OnHover(false); });
    hovered_ = over;
    Tell(over, [](UITouchHandler& h) { h.OnHover(true); });
}

void UIInputModule::BeginFrame() {
    if (UIRoot::Enabled().empty()) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began: Begin(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Moved: Move(touch.fingerId, touch.position); break;
            case engine::TouchPhase::Stationary: break;
            case engine::TouchPhase::Ended: End(touch.fingerId, touch.position, false); break;
            case engine::TouchPhase::Canceled: End(touch.fingerId, touch.position, true); break;
        }
    }
    const Vector2 mouse = engine::Input::mousePosition();
    UpdateHover(mouse);
    // In this order, a button pressed and released within one frame still clicks.
    if (engine::Input::GetMouseButtonDown(0)) Begin(MouseId, mouse);
    if (engine::Input::GetMouseButton(0)) Move(MouseId, mouse);
    if (engine::Input::GetMouseButtonUp(0)) End(MouseId, mouse, false);
}

// After the input module (100), before physics and the components.
ENGINE_MODULE(UIInputModule, 150);

}  // namespace ui
