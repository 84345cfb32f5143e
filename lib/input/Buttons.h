// Wires every on-screen button of a view to one click handler by a naming convention: each
// descendant (all depths, inactive ones too) whose name begins with "Btn" and which carries
// a UI button gets a ButtonComponent that forwards the button's clicks to the handler with
// the clicked object. Objects already equipped are left as they are, so a second Init
// neither doubles a subscription nor replaces the first handler. Problems are log lines; the
// offending object is skipped and the others are processed.
#pragma once

#include "lib/input/ButtonComponent.h"

namespace lib {

class Buttons {
public:
    static constexpr const char* kPrefix = "Btn";

    static void Init(engine::GameObject* view, const ButtonComponent::ClickHandler& clickHandler);
    // Switches the buttons Init equipped between interactable and not.
    static void SetInteractable(engine::GameObject* view, bool interactable);
};

}  // namespace lib
