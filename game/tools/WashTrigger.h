// Receives the shampoo wash animation's events: the bubbling and towel sounds, the moment
// the wool is cleaned, and the end of the wash (which lifts the input lock).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class WashTrigger final : public engine::Component {
public:
    void WashTriggerAction();
    void BubbleSoundTrigger();
    void TowelSoundTrigger();
    void ShampooFinished();
};

}  // namespace game
