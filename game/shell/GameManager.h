// The game's root component. For now it carries what grooming reads: the input lock, held by
// page transitions and the shampoo wash; while it is set, tools apply nothing and player
// navigation does nothing. Start-up, language and the screen flash join it later.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameManager final : public engine::Component {
public:
    static inline engine::Ref<GameManager> sInst;

    bool lockInput = false;  // the input lock; false at start

    void Awake() override;

    // The lock as any caller reads it: false when there is no game manager in the scene.
    static bool InputLocked() { return sInst && sInst->lockInput; }
};

}  // namespace game
