// A tool button of the tool tray. Its object's name is the tool's selection name
// ("Clippers", "Scissors", "Comb", "Grower", "Shampoo", "Colour0" .. "Colour7"); a click
// chooses that tool and starts its idle sound. Its glow is lit while its tool is chosen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ToolButton final : public engine::Component {
public:
    engine::Ref<engine::GameObject> glowSprite;  // lit while this button's tool is chosen

    // The UI toolkit's click message.
    void OnClick();
};

}  // namespace game
