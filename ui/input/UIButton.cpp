/*
 * Keeps a button's look in step with its state and passes its clicks on. Hover, press and enable
 * events all end in SetState, which records the state and paints the widget in the matching
 * colour. Clicks take a separate path through Click, which leaves the state alone.
 */
#include "ui/input/UIButton.h"

#include "engine/reflect/TypeDescription.h"
#include "ui/widgets/UIWidget.h"

namespace ui {

REGISTER_COMPONENT(UIButton) {
    d.Field("tweenTarget", &UIButton::tweenTarget);
    d.Field("hover", &UIButton::hover);
    d.Field("pressed", &UIButton::pressed);
    d.Field("disabledColor", &UIButton::disabledColor);
    d.Field("onClick", &UIButton::onClick);
    d.Operation("Click", &UIButton::Click);
    d.Operation("SetInteractable", &UIButton::SetInteractable);
}

UIWidget* UIButton::Widget() const {
    engine::GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    return target ? target->GetComponent<UIWidget>() : nullptr;
}

void UIButton::Awake() {
    // Normal restores this colour, so it has to be read before SetState first paints the widget.
    if (UIWidget* widget = Widget()) defaultColor = widget->color;
}

void UIButton::OnEnable() { SetState(hovered_ ? State::Hover : State::Normal); }

void UIButton::OnDisable() { SetState(State::Disabled); }

void UIButton::SetState(State state) {
    state_ = state;
    UIWidget* widget = Widget();
    if (!widget) return;
    switch (state) {
        case State::Normal: widget->color = defaultColor; break;
        case State::Hover: widget->color = hover; break;
        case State::Pressed: widget->color = pressed; break;
        case State::Disabled: widget->color = disabledColor; break;
    }
}

void UIButton::OnHover(bool over) {
    hovered_ = over;
    // During a press only the flag changes; the release in OnPress then uses it to choose between
    // Hover and Normal.
    if (state_ != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void UIButton::OnPress(bool down) { SetState(down ? State::Pressed : (hovered_ ? State::Hover : State::Normal)); }

void UIButton::OnClick() { Click(); }

int UIButton::AddClickListener(ClickListener listener) {
    // Ids only grow, so the map calls listeners in the order they were added.
    listeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void UIButton::RemoveClickListener(int id) { listeners_.erase(id); }

void UIButton::Click() {
    if (!isActiveAndEnabled()) return;
    gameObject()->SendMessage("OnClick");
    // A listener may remove itself (or others) while the clicks go round.
    const std::map<int, ClickListener> listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // Checking the live map skips a listener removed earlier in this same click; one added
        // during the click waits for the next.
        if (listeners_.contains(id)) listener();
    }
    for (const UIEventBinding& binding : onClick) binding.Call();
}

}  // namespace ui
