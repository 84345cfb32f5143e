// The base of the components that play clips (Animator, Animation): while enabled on an
// active object they belong to the engine's animation module, which advances them once a
// frame by the game time, after Update and the routines.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AnimationComponent : public Component {
public:
    // Moves the clips on by `seconds` of game time and applies them.
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
