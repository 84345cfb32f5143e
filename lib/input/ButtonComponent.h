// Forwards one UI button's clicks to its view's handler (see Buttons), passing the clicked
// object. A library-wide default handler, when set, sees every click first (a click sound,
// say). A click while the immediate-mode developer panel holds a control is ignored.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace lib {

class ButtonComponent final : public engine::Component {
public:
    using ClickHandler = std::function<void(engine::GameObject*)>;

    static inline ClickHandler DefaultClickHandler;  // called first for every click, when set
    ClickHandler clickHandler;                       // the view's handler given to Buttons::Init

    // What a click of the UI button does; Buttons::Init subscribes it to the button.
    void OnClick();
};

}  // namespace lib
