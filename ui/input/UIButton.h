// A button: its widget (on `tweenTarget`, or on its own object) takes the default, hover,
// pressed or disabled colour as the finger comes and goes. It is touched through a
// BoxCollider2D on its object: with the collider disabled nothing can touch it and its look
// stays as it is. With the button itself disabled (not interactable) it shows the disabled
// colour and ignores touches. A click sends the "OnClick" message to the components of its
// object, then calls the listeners added in code and the operations bound in the scene.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/input/UIEventBinding.h"
#include "ui/input/UITouchHandler.h"

namespace ui {

class UIWidget;

class UIButton final : public engine::Component, public UITouchHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    engine::Ref<engine::GameObject> tweenTarget;  // whose widget changes colour; empty: this object
    engine::Color defaultColor = engine::Color::White();  // taken from the widget when the button wakes
    engine::Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
    engine::Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<UIEventBinding> onClick;

    // The button's own enabled flag, by the name its users know it.
    bool interactable() const { return enabled(); }
    void SetInteractable(bool on) { SetEnabled(on); }
    State state() const { return state_; }

    using ClickListener = std::function<void()>;
    int AddClickListener(ClickListener listener);
    void RemoveClickListener(int id);

    // What a click does (also reachable by name, for tests and scripts).
    void Click();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;

private:
    void SetState(State state);
    UIWidget* Widget() const;

    State state_ = State::Normal;
    bool hovered_ = false;
    std::map<int, ClickListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace ui
